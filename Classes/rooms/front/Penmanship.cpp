/*
 * Runs the calligraphy desk, where writing starts either from a tap with the brush here or from a
 * brush already used up at the inkstone. loadLayer() sets the pictures from the items used and the
 * writing condition, and action() both records the writing and animates it. The ink picture's
 * opacity doubles as the test for whether there is ink.
 */
#include "rooms/front/Penmanship.h"

#include "rooms/front/PenmanshipInk.h"
#include "rooms/front/ShujiEraser.h"

using namespace ObjectName;

bool Penmanship::init() {
    if (!loadPage(LAYER_NAME)) return false;
    brush = child(ACTION_);
    ink = child(INC);

    setWidgetEvent(child(TOUCH), [this] {
        if (isSelected(ItemType::WRITING_BRUSH)) return ink->isOpaque() ? action() : empty();
        if (isCleared()) showNextLayer(ShujiEraser::create());
    });
    setWidgetEvent(child(RIGHT), [this] {
        if (isSelected(ItemType::WRITING_BRUSH) && ink->isOpaque()) return action();
        showNextLayer(PenmanshipInk::create());
    });
    return present();
}

void Penmanship::loadLayer() {
    const bool isWritten = isComplete(ConditionType::CALLIGRAPHY_WRITTEN);
    child(PEN)->setOpaque(isWritten);
    child(STR_)->setOpaque(isWritten);
    ink->setOpaque(isUsed(ItemType::INK));
    child(ESCAPE)->setVisible(isCleared());

    // The brush was dipped in the inkstone's close-up.
    if (isUsed(ItemType::WRITING_BRUSH) && !isWritten) action();
}

void Penmanship::action() {
    // Recorded before the animation ends, so that a later loadLayer() finds the writing complete
    // and does not start it again.
    complete(ConditionType::CALLIGRAPHY_WRITTEN);
    ignoreInput(4.2);
    useUp(ItemType::WRITING_BRUSH);
    // The brush takes 1 + 0.5 + 0.5 + 0.5 + 1 = 3.5 seconds, and PEN starts to appear just as it
    // has gone.
    brush->run(sequence(fadeIn(1), delay(0.5), moveTo(0.5, {172, 460}), delay(0.5), fadeOut(1)));
    playSoundAfter(2.5, Sound::GREATE);
    child(STR_)->run(sequence(delay(3.2), fadeIn(1)));
    child(PEN)->run(sequence(delay(3.5), fadeIn(1)));
}

void Penmanship::empty() {
    const Vec2 home = brush->position();
    ignoreInput(0.6);
    brush->setPosition({228, 610});
    // The move home takes no time and comes after the fade-out, so the jump is not seen.
    brush->run(sequence(fadeIn(0.2), delay(0.2), fadeOut(0.2), moveTo(0, home)));
}
