/*
 * Runs the pupil at the lever, whose pull works only after the soba is given. The soba can be
 * given here or in the closer view, and in the second case loadLayer() completes the serving. The
 * soba picture's opacity is the test for whether he is fed. A successful pull passes from
 * leverAction() to close(), which records it and shows the screen.
 */
#include "rooms/right/Lever.h"

#include "framework/Shows.h"
#include "rooms/right/LeverStr.h"
#include "rooms/right/Screen.h"

using namespace ObjectName;

bool Lever::init() {
    if (!loadPage(LAYER_NAME)) return false;
    soba = child(SOBA);

    onUse(ItemType::SOBA, page(), [this] { giveSoba(); });
    setWidgetEvent(child(LEVER), [this] { leverAction(); });
    setWidgetEvent(child(HAND), [this] {
        if (isSelected(ItemType::SOBA)) return giveSoba();
        if (soba->isTransparent()) showNextLayer(LeverStr::create());
    });
    setBonusGameItem(ItemType::SQUIRREL, child(ANIMAL));
    return present();
}

void Lever::loadLayer() {
    child(LEVER)->setVisible(!isComplete(ConditionType::SCREEN_RAISED));
    child(OBJ)->setVisible(!isComplete(ConditionType::SCREEN_RAISED));
    child(HAND)->setVisible(!isUsed(ItemType::SOBA));
    soba->setOpaque(isUsed(ItemType::SOBA));

    // The soba was handed over in the closer view.
    if (isUsed(ItemType::SOBA) && !isComplete(ConditionType::SOBA_SERVED)) giveSoba();
}

void Lever::giveSoba() {
    place(ItemType::SOBA, soba);
    // Keeps loadLayer() from serving the soba again on a later call.
    complete(ConditionType::SOBA_SERVED);
}

void Lever::leverAction() {
    // Fixed at the tap, so that the picture chosen, 2 if fed and 1 if not, agrees with what the
    // lever then does.
    const bool isFed = !soba->isTransparent();
    const auto pull = [this, isFed] {
        if (!isFed) return showParticle({320, 336});
        // Thrown, the lever stays down until the screen is up.
        child(LEVER)->setOpacity(TRANSPARENT);
        child(DOWN)->setVisible(true);
        playSound(Sound::DIAL);
        playSoundAfter(0.2, Sound::DIAL);
    };
    // The exchange sets isPulled and yields its old value, so close() runs for the first fed pull
    // and a second one finds true.
    const auto finish = [this] {
        // Input is back half a second before this, which is time enough for a second pull.
        if (soba->isOpaque() && !std::exchange(isPulled, true)) close();
    };
    ignoreInput(1);
    child(numbered(LEVER, isFed ? 2 : 1))
        ->run(sequence(fadeIn(0), call(pull), delay(1), fadeOut(0), after(0.5, finish)));
}

void Lever::close() {
    complete(ConditionType::LEVER_PULLED);
    // Outlasts the wait of 1 second below, so nothing can be touched before the screen's layer is
    // shown.
    blockTouches(4);
    run(after(1, [this] { showNextLayer(Screen::create()); }));
}

void Lever::showParticle(Vec2 position) {
    burstStars(*this, position, 0.5);
}
