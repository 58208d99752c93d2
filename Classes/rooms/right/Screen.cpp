/*
 * Covers the last steps to the way out: the cloth goes up, the pad behind it is solved, the door
 * opens. Once the lever is pulled, loadLayer raises the cloth a single time and the page leaves;
 * on a later visit the pad releases the door. A tap on the open door then fades to white and
 * starts the clear scene.
 */
#include "rooms/right/Screen.h"

#include "Manager/SceneManager.h"
#include "framework/GameScene.h"
#include "framework/Shows.h"
#include "platform/NativeLauncher.h"
#include "rooms/right/ScreenInput.h"

using namespace ObjectName;

namespace {

constexpr Lock LOCK{ConditionType::EXIT_SOLVED, ConditionType::EXIT_UNLOCKED};

}  // namespace

bool Screen::init() {
    if (!loadPage(LAYER_NAME)) return false;
    door = Door(*this, OPEN, Door::HEAVY);

    opensOnTap<ScreenInput>(child(INPUT));
    setWidgetEvent(door.picture(), [this] {
        if (door.isShut()) return open();
        // While isCleared() holds, a tap on the open door does nothing, so the ending cannot be
        // started again from here.
        if (door.isOpen() && !isCleared()) escape();
    });
    return present();
}

void Screen::loadLayer() {
    // Must come before raise(), which sets SCREEN_RAISED at once: read afterwards, the flag would
    // make the cloth transparent before it could be seen going up.
    screen()->setOpaque(!isComplete(ConditionType::SCREEN_RAISED));
    child(LEVER)->setVisible(!isComplete(ConditionType::LEVER_PULLED));
    child(DOWN)->setVisible(isComplete(ConditionType::LEVER_PULLED));
    if (isComplete(ConditionType::LEVER_PULLED) && !isComplete(ConditionType::SCREEN_RAISED)) raise();
    LOCK.releaseOnceSolved(*this, [this] { door.creakOpen(); });

    door.picture()->setVisible(LOCK.isUnlocked());
    child(INPUT)->setVisible(!LOCK.isSolved() && isComplete(ConditionType::SCREEN_RAISED));
    DigitPad::showFace<ScreenInput>(child(INPUT));
    child(ANIMAL)->setVisible(isUpForGrabs(ItemType::SQUIRREL));
}

void Screen::raise() {
    complete(ConditionType::SCREEN_RAISED);
    ignoreInput(2);
    // The cloth is up after 1 + 1 = 2 seconds. close() is called at 1 and leaves 2 later, at 3, so
    // the result stays in view for a moment.
    screen()->run(sequence(delay(1), together(fadeOut(1), riseOut(1))));
    run(after(1, [this] { close(); }));
}

void Screen::escape() {
    GameScene* scene = GameScene::current();
    if (!scene) return;
    // No time is given here; the last step below resumes input, after 1 + 4 = 5 seconds, when the
    // zoom ends as well.
    ignoreInput();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    scene->setVisibleAds(false, false);
    SoundManager::getInstance()->stopMusic(5);
    page()->run(scaleTo(5, 2.5));

    BaseLayer* light = BaseLayer::create(Color::WHITE);
    light->setOpacity(TRANSPARENT);
    light->run(sequence(delay(1), fadeIn(4), call([] {
                            SceneManager::getInstance()->sceneWithFade(SceneType::CLEAR, 2);
                            resumeInput();
                        })));
    scene->addChild(light);
}
