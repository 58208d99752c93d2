/*
 * Wipes the smudge away with the clean eraser, while the dirty one passes over it without effect.
 * Both share one eraser widget, so wipeInVain() sends it home for clean() to start from.
 */
#include "rooms/left/SetSquare.h"

using namespace ObjectName;

bool SetSquare::init() {
    if (!loadPage(LAYER_NAME)) return false;
    smudge = child(OBJ);
    eraser = child(ACTION_);

    setWidgetEvent(smudge, [this] {
        if (isSelected(ItemType::CLEAN_ERASER)) return clean();
        if (isSelected(ItemType::DIRTY_ERASER)) wipeInVain();
    });
    return present();
}

void SetSquare::loadLayer() {
    smudge->setOpaque(!isUsed(ItemType::CLEAN_ERASER));
}

void SetSquare::wipeInVain() {
    const Vec2 home = eraser->position();
    ignoreInput(1.5);
    eraser->setPosition(smudge->position());
    eraser->run(sequence(fadeIn(0.5), delay(0.5), fadeOut(0.5), moveTo(0, home)));
}

void SetSquare::clean() {
    useUp(ItemType::CLEAN_ERASER);
    // No time is given, so input stays off until finish, the last step of the eraser's sequence,
    // resumes it.
    ignoreInput();
    // Fades from 1 second, when the first stroke begins, to 4, a little after the eraser's 3.2
    // seconds are over.
    smudge->run(sequence(delay(1), fadeOut(3)));

    auto wipe = sequence(moveTo(0.3, {123, 692}), moveTo(0.3, {346, 793}), moveTo(0.3, {260, 577}),
                         moveTo(0.3, {455, 722}));
    const auto finish = [] {
        playSound(Sound::GREATE);
        resumeInput();
    };
    eraser->run(sequence(fadeIn(0.5), delay(0.5), std::move(wipe), delay(0.5), fadeOut(0.5), call(finish)));
}
