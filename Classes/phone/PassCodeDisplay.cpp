/*
 * Runs a screen of numbered dials that unlocks the phone. Taps step one entry of `currentScale`
 * and redraw its dial, while `update` compares the whole scale with `CORRECT_SCALE` and asks
 * `InputPad::settle` whether the answer may count. `currentScale` is static, so a new screen shows
 * the dials as the last one left them. A second group of methods serves a drawn line and uses a
 * button's touch flag as its "passed" mark.
 */
#include "phone/PassCodeDisplay.h"

#include <algorithm>
#include <cmath>

using namespace ObjectName;

namespace {

constexpr Cycle STATES{.lowest = 0, .highest = 2};

constexpr float BUTTON_REACH = 70;
constexpr Color RING_COLOR{0, 161, 255};

void retract(Node* bar) {
    bar->setScale({0.01, bar->scale().y});
}

void eraseStroke(Node* ring, Node* bar) {
    const auto restore = [=] {
        ring->setColor(RING_COLOR);
        bar->setRotation(0);
        bar->setOpacity(OPAQUE);
        // The bar shrinks only after the fade, so the line is not seen to collapse.
        retract(bar);
    };
    bar->run(sequence(delay(1), fadeOut(0.5)));
    ring->setColor(Color::RED);
    ring->run(sequence(delay(1), fadeOut(0.5), call(restore)));
}

}  // namespace

bool PassCodeDisplay::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    rootNode = addSceneFile(LAYER_NAME);
    rootNode->setAnchor({0.5, 0.5});
    rootNode->setPosition(VIEW.centre());
    messageLabel = rootNode->child<Text>(LABEL);
    PasswordMessage::show(messageLabel, DEFAULT_MESSAGE);

    for (int number = 1; number <= std::ssize(CORRECT_SCALE); ++number) {
        Widget* button = buttons.emplace_back(rootNode->child<Widget>(numbered(number)));
        button->setTag(number);
        setupButton(button);
    }
    scheduleUpdate();
    return true;
}

void PassCodeDisplay::setupButton(Widget* button) {
    const int index = button->tag() - 1;
    // `currentScale` is read at each call, so the same lambda draws the first state and the state
    // after a tap.
    const auto showState = [=] { DialPad::showDial(button, int(currentScale[index]), STATES.highest); };

    showState();
    setWidgetEvent(button, [=, this] {
        if (isComplete(ConditionType::PHONE_UNLOCKED)) return;
        // The clock restarts with each tap, so `settle` is given the time since the last one.
        inputElapsed = 0;
        playSound(Sound::VANITY_BTN);
        currentScale[index] = STATES.after(int(currentScale[index]));
        showState();
    });
}

void PassCodeDisplay::update(float seconds) {
    inputElapsed += seconds;
    // The right dials are not enough: the pencil must have been used too.
    const bool isSolved = currentScale == CORRECT_SCALE && !isComplete(ConditionType::PHONE_UNLOCKED) &&
                          isUsed(ItemType::PENCIL);
    if (!InputPad::settle(isSolved, inputElapsed)) return;
    // Stops the polling first, so that `unlock` runs once.
    unscheduleUpdate();
    unlock();
}

void PassCodeDisplay::unlock() {
    complete(ConditionType::PHONE_UNLOCKED);
    ignoreInput(1);
    playSound(Sound::CORRECT);
    rootNode->run(
        sequence(delay(1), together(scaleTo(0.5, 1.2), fadeOut(0.5)), call([this] { removeFromParent(); })));
}

void PassCodeDisplay::showErrorMessage() {
    // The strokes are restored after 1.5 seconds, just before input returns at 1.6.
    ignoreInput(1.6);
    std::ranges::fill(patternIndexes, 0);
    lastTouchPoint = {};
    if (patternNode) retract(patternNode->child(BAR));
    for (Widget* button : buttons) {
        // Clears the "passed" mark, which brings `getPatternCount` back to 0.
        button->setTouchEnabled(true);
        eraseStroke(button->child(RING), button->child(BAR));
    }
    PasswordMessage::show(messageLabel, ERROR_MESSAGE);
    PasswordMessage::blink(messageLabel);
    run(after(1, [this] { PasswordMessage::show(messageLabel, DEFAULT_MESSAGE); }));
}

float PassCodeDisplay::getAngle(Vec2 a, Vec2 b) {
    const Vec2 line = a - b;
    // `atan2` gives -180 to 180 degrees, so the difference lies between 360 and 720 and `fmod`
    // gets no negative number. With `a` straight above `b`, 540 - 90 = 450 becomes 90.
    return std::fmod(540 - std::atan2(line.y, line.x) / engine::RADIANS_PER_DEGREE, 360.f);
}

Widget* PassCodeDisplay::getNextButton() const {
    const auto next = std::ranges::find_if(buttons, [this](const Widget* button) {
        return button->isTouchEnabled() && (button->position() - lastTouchPoint).length() < BUTTON_REACH;
    });
    return next == buttons.end() ? nullptr : *next;
}

int PassCodeDisplay::getPatternCount() const {
    return std::ranges::count(buttons, false, &Widget::isTouchEnabled);
}
