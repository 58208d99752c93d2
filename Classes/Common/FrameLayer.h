#pragma once

#include "Common/BaseLayer.h"

/// The modal message, in Chinese with its English under it. It adds itself to the current scene, and any of
/// its buttons closes it.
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
    /// The English under those titles.
    static constexpr auto YES_CAPTION = "Yes";
    static constexpr auto NO_CAPTION = "No";
    static constexpr auto OK_CAPTION = "OK";
    static constexpr auto BORING = "Boring";

    static FrameLayer* createWithText(FrameType type, const std::string& text, const std::string& english,
                                      const std::string& icon);
    FrameLayer();
    ~FrameLayer() override;
    bool initWithText(FrameType type, const std::string& text, const std::string& english,
                      const std::string& icon);

    void show();
    /// What the Yes button, or the only button, does before it closes the frame.
    void setTouchEvent(Callback action);
    /// Replaces the text and its English, and shrinks a text that is wider than the canvas.
    void setMessage(const std::string& text, const std::string& english);

private:
    void createButtons();
    void setup();
    void hiddenButtons();
    void hiddenNoButton();
    void layOutText();
    void runAnimation(bool opens);
    static void setWidgetEvent(Button* button, Callback action);

    FrameType type = FrameType::NO_BUTTONS;
    Node* frame = nullptr;
    Text* message = nullptr;
    Text* english = nullptr;
    /// Where the text and its English stand together, one above the other.
    float textCentre = 0;
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
};
