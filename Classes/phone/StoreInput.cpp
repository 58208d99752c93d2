/*
 * Lets the player spell a password on seven buttons. A press moves the button's tag to the next
 * place in its list and copies that letter to currentPassword, which is static and so outlives the
 * pad. The right word completes the pad's condition, and close then reloads the scene's layers,
 * where the phone finds its install due.
 */
#include "phone/StoreInput.h"

#include "framework/GameScene.h"

namespace {

/// Where a list holds the letter twice, the later place counts.
int placeOf(const std::string& letter, const StoreInput::Letters& letters) {
    // The search runs from the back: "n" in the sixth list gives 3, not 0. A letter that is not in
    // the list gives 0.
    int place = std::ssize(letters) - 1;
    while (place > 0 && letters[place] != letter) --place;
    return place;
}

}  // namespace

bool StoreInput::init() {
    if (!initPad(LAYER_NAME, ConditionType::STORE_PASSWORD_ENTERED, BUTTOM_NUM)) return false;
    for (int index = 0; index < BUTTOM_NUM; ++index) {
        button(index)->setTouchEnabled(!isComplete(padCondition));
        button(index)->setTag(placeOf(currentPassword[index], PATTERN[index]));
    }
    setWidgetEvent(page(), [this] { removeFromParent(); });
    PasswordMessage::show(getAlartLabel(), DEFALUT_MESSAGE, Color::BLACK);
    return true;
}

void StoreInput::showButton(int index) {
    const Letters& shown = isComplete(padCondition) ? CORRECT_PASSWORDS : currentPassword;
    child<Button>(numbered(index + 1))->setTitle(shown[index]);
}

void StoreInput::setNextString(Widget* button, int index) {
    const Letters& letters = PATTERN[index];
    // Five letters give places 0 to 3 without the remote and 0 to 4 with it. The answer's final
    // "t" is at place 4, so the word cannot be completed before the remote has been used.
    const int reachable = std::ssize(letters) - (isUsed(ItemType::REMOTE) ? 0 : 1);
    button->setTag(Cycle{.lowest = 0, .highest = reachable - 1}.after(button->tag()));
    currentPassword[index] = letters[button->tag()];
}

void StoreInput::showInstallMessage() {
    // The pad closes after 2.5 seconds, brightenIcon starts 5 later and needs 1.27, which makes
    // 8.77; keep this above that sum.
    blockTouches(9.5);  // until the phone has shown the whole install
    complete(padCondition);
    PasswordMessage::show(getAlartLabel(), START_INSTALL, Color::RED);
    run(after(2.5, [this] { close(); }));
}

void StoreInput::close() {
    if (GameScene* scene = GameScene::current()) scene->loadObjectLayers();
    removeFromParent();
}

void StoreInput::showErrorMessage() {
    PasswordMessage::showError(getAlartLabel(), ERROR_MESSAGE, DEFALUT_MESSAGE);
}
