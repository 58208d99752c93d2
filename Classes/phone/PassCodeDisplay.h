#pragma once

#include "framework/InputPad.h"
#include "phone/PasswordMessage.h"

/// The phone's lock screen: nine dials, each blank (0), a ring (1) or a dot (2), as on the note's rubbing.
class PassCodeDisplay final : public BaseLayer {
public:
    static constexpr auto LAYER_NAME = "PassCodeDisplay.csb";
    static inline const DialPad::Scale DEFAULT_SCALE{1, 1, 1, 1, 1, 1, 1, 1, 1};
    static inline const DialPad::Scale CORRECT_SCALE{0, 2, 0, 0, 2, 0, 2, 0, 0};
    static inline DialPad::Scale currentScale = DEFAULT_SCALE;

    static constexpr auto DEFAULT_MESSAGE_JP = "请解锁";
    static constexpr auto DEFAULT_MESSAGE_EN = DEFAULT_MESSAGE_JP;
    static constexpr auto ERROR_MESSAGE_JP = "无法正确匹配";
    static constexpr auto ERROR_MESSAGE_EN = ERROR_MESSAGE_JP;
    /// The messages as the screen shows them, each with its English line.
    static constexpr PasswordMessage::Line DEFAULT_MESSAGE{DEFAULT_MESSAGE_JP, "Please unlock"};
    static constexpr PasswordMessage::Line ERROR_MESSAGE{ERROR_MESSAGE_JP, "That does not match"};

    static PassCodeDisplay* create() { return engine::create<PassCodeDisplay>(); }
    bool init();
    void update(float seconds) override;
    void close() { rootNode->run(fadeOut(0.2)); }

    // The pieces of a lock that is opened by drawing a line from button to button. The game uses none.

    /// Flashes the buttons' rings red and takes the line away, and tells that the pattern was wrong.
    void showErrorMessage();
    /// The direction of `a - b` in degrees, clockwise from the left, from 0 up to 360.
    static float getAngle(Vec2 a, Vec2 b);
    /// The first button near the finger that the line has not passed yet, or null.
    Widget* getNextButton() const;
    /// How many buttons the line has passed.
    int getPatternCount() const;

private:
    void setupButton(Widget* button);
    void unlock();

    /// The buttons that the line has passed, in order, each by its number.
    std::vector<int> patternIndexes = std::vector<int>(CORRECT_SCALE.size());
    std::vector<Widget*> buttons;
    Node* rootNode = nullptr;
    /// The line from the last button passed to the finger. No screen of this game draws one.
    Node* patternNode = nullptr;
    Text* messageLabel = nullptr;
    Vec2 lastTouchPoint;
    float inputElapsed = 0;
};
