/*
 * Spins three texts with random values until taps replace them, one by one, with the real
 * statistics. show starts the reels, step counts the stopped ones and is the index of the next,
 * and the last stop hands over from the panel's own touches to the ok button. close then clears
 * the statistics and finally raises isClosed; the layer does not remove itself.
 */
#include "screens/ResultLayer.h"

#include "Manager/DataManager.h"
#include "Manager/TimeManager.h"
#include "Manager/Verbs.h"
#include "engine/platform/Device.h"
#include "framework/Shows.h"

namespace {

constexpr int DIMMED = 204;

DataManager& statistics() {
    return *DataManager::getInstance();
}

std::string randomNumber(uint32_t lowest, uint32_t highest) {
    // Both ends are included: for 10 to 97 the remainder of a division by 88 runs from 0 to 87.
    // The highest must not be below the lowest.
    return std::to_string(lowest + engine::device().random() % (highest - lowest + 1));
}

std::string randomTime() {
    std::string time = randomNumber(0, 8);
    // Starting at 10 keeps both fields at two digits without padding. A value such as 3:47:82 is
    // fine here, as it only flickers by.
    for (int field = 0; field < 2; ++field) time += ":" + randomNumber(10, 97);
    return time;
}

}  // namespace

bool ResultLayer::init() {
    if (!BaseLayer::init({0, 0, 0, TRANSPARENT})) return false;
    rootNode = addSceneFile(LAYER_NAME);
    rootNode->setOpacity(TRANSPARENT);
    okButton = rootNode->child<Widget>("ok");
    okButton->setTouchEnabled(false);
    setWidgetEvent(okButton, [this] { close(); });

    reels = {
        Reel{rootNode->child<Text>("timeCount"), randomTime,
             [] { return TimeManager::getInstance()->toTime(statistics().getTime()); }},
        Reel{rootNode->child<Text>("touchCount"), [] { return randomNumber(1000, 9887); },
             [] { return std::to_string(statistics().getTouchCount()); }},
        Reel{rootNode->child<Text>("hintCount"), [] { return randomNumber(10, 97); },
             [] { return std::to_string(statistics().getHintCount()); }},
    };
    return true;
}

void ResultLayer::show() {
    isShown = isTouchable = true;
    playSoundAfter(1, Sound::DRUM_ROLL_START, 0.7);
    ignoreInput(6);
    rootNode->run(fadeIn(1));
    run(fadeTo(1, DIMMED));
    for (const Reel& reel : reels) {
        reel.text->run(forever(after(0.1, [reel] { reel.text->setText(reel.randomValue()); })));
    }
}

void ResultLayer::onTouchEnded(const Touch&) {
    if (!isShown || step == reels.size()) return;
    // Raises step as it stops the reel, so the comparison below already sees the new count: the
    // third tap makes it 3.
    stop(reels[step++]);
    const bool wasLast = step == reels.size();
    if (wasLast) applaud();
    ignoreInput(wasLast ? 7 : 1);
    playSound(Sound::DRUM_ROLL_END);
}

void ResultLayer::stop(const Reel& reel) {
    // Must come first, or the next tick would write a random value over the true one.
    reel.text->stopActions();
    reel.text->setText(reel.trueValue());
    showParticle(reel.text->position() - Vec2{reel.text->size().width / 2, 0});
}

void ResultLayer::applaud() {
    playSoundAfter(1, Sound::CLAP);
    isTouchable = false;
    // The delay matches the 7 seconds without input after the last stop; with the fade, the button
    // works after 8.
    okButton->run(sequence(delay(7), fadeIn(1), call([this] { okButton->setTouchEnabled(true); })));
}

void ResultLayer::showParticle(Vec2 point) {
    addStars(*this, point, 0.5);
}

void ResultLayer::close() {
    // The reels read these values only when they stop, so they must not be cleared any earlier.
    statistics().saveHintCount(0);
    statistics().saveTime(0);
    statistics().saveTouchCount(0);

    okButton->setTouchEnabled(false);
    ignoreInput(1.5);
    rootNode->run(fadeOut(1));
    // Set after 1 + 0.5 seconds, just as long as input is ignored.
    run(sequence(fadeOut(1), after(0.5, [this] { isClosed = true; })));
}
