/*
 * Runs the locks whose buttons the player sets to an answer. `initPad` loads the page, binds the
 * buttons and starts the per-frame `update`. Each press zeroes `inputElapsed`, lets the concrete
 * pad change its state through `press`, and redraws that button. `update` only watches: once the
 * pad has stood on its answer for longer than `SETTLE_SECONDS`, it stops itself and calls
 * `giveIn`.
 */
#include "framework/InputPad.h"

#include "Manager/GameManager.h"

namespace {

/// So that passing through the answer on the way to another state does not count.
constexpr float SETTLE_SECONDS = 0.3f;

void setBackButtonEnabled(bool enabled) {
    GameManager::getInstance()->setGameSceneTouchEnabled(enabled);
}

}  // namespace

InputPad::~InputPad() {
    // A pad can go while it stands solved but unsettled, when `settle` has turned the button off;
    // nothing else here would turn it on again.
    setBackButtonEnabled(true);
}

bool InputPad::initPad(const char* sceneFile, ConditionType condition, int buttonCount) {
    if (!loadPage(sceneFile)) return false;
    padCondition = condition;
    for (int index = 0; index < buttonCount; ++index) setupButton(index);
    scheduleUpdate();
    return present();
}

void InputPad::setupButton(int index) {
    showButton(index);
    setWidgetEvent(button(index), [this, index] {
        if (isComplete(padCondition)) return;
        inputElapsed = 0;
        playSound(Sound::VANITY_BTN);
        press(index);
        showButton(index);
    });
}

void InputPad::update(float seconds) {
    inputElapsed += seconds;
    // Without the `isComplete` test, a solved pad opened again on its answer would give in a
    // second time.
    const bool isSolved = isOnAnswer() && !isComplete(padCondition) && isReady();
    if (!settle(isSolved, inputElapsed)) return;
    unscheduleUpdate();
    giveIn();
}

bool InputPad::settle(bool isSolved, float secondsSincePress) {
    const bool givesIn = isSolved && secondsSincePress > SETTLE_SECONDS;
    // Off only while waiting: solved at 0.2 seconds gives false, and solved at 0.31 gives true
    // again as the pad gives in.
    setBackButtonEnabled(!isSolved || givesIn);
    if (givesIn) ignoreInput(1);
    return givesIn;
}

void InputPad::forgetStates() {
    for (const auto& entry : rememberedStates()) entry.second();
}

std::map<const void*, std::function<void()>>& InputPad::rememberedStates() {
    static std::map<const void*, std::function<void()>> starts;
    return starts;
}

void InputPad::close() {
    complete(padCondition);
    blockTouches(blockSeconds());
    playSound(Sound::CORRECT);
    leaveAfter(1);
}

void DialPad::showDial(Node* dial, int number, int pictures) {
    for (int each = 1; each <= pictures; ++each) dial->child(numbered(each))->setVisible(each == number);
}

void DialPad::showButton(int index) {
    showDial(button(index), stateOf(index), cycle.highest);
}

void DigitPad::showButton(int index) {
    child<Button>(numbered(index + 1))->setTitle(std::to_string(stateOf(index)));
}

void SequencePad::press(int index) {
    // Dropping the oldest press keeps the length that `initButtons` took from the answer: {0, 0,
    // 2} becomes {0, 2, 1} after button 1. The zeros of a fresh opening match no button, as
    // numbers start at 1.
    inputArray.erase(inputArray.begin());
    inputArray.push_back(index + 1);
}
