#pragma once

#include "Common/BaseLayer.h"

/// The modal message. It adds itself to the current scene, and any of its buttons closes it.
class FrameLayer : public BaseLayer {
public:
    enum class FrameType { NO_BUTTONS, ONE_BUTTON, TWO_BUTTONS };

    struct fileName {
        static constexpr auto HINT = "iconmonstr-light-bulb-18-240-2.png";
        static constexpr auto WARNING = "iconmonstr-warning-3-240.png";
    };
    static constexpr auto EN_YES = "是";
    static constexpr auto EN_NO = "否";
    static constexpr auto EN_OK = "好";
    static constexpr auto BORING = "Boring";

    static FrameLayer* createWithText(FrameType type, const std::string& text, const std::string& icon);
    FrameLayer();
    ~FrameLayer() override;
    bool initWithText(FrameType type, const std::string& text, const std::string& icon);

    void show();
    /// What the Yes button, or the only button, does before it closes the frame.
    void setTouchEvent(Callback action);
    /// Replaces the text, and shrinks one that is wider than the canvas.
    void setMessage(const std::string& text);

private:
    void createButtons();
    void setup();
    void hiddenButtons();
    void hiddenNoButton();
    void runAnimation(bool opens);
    static void setWidgetEvent(Button* button, Callback action);

    FrameType type = FrameType::NO_BUTTONS;
    Node* frame = nullptr;
    Text* message = nullptr;
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
};
