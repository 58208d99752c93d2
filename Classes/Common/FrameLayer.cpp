/*
 * Builds the message from a scene file, adds it to the current scene and fades it in.
 * initWithText() fills in the texts, prepares the buttons, adapts them to the frame type and only
 * then places the texts. Both buttons close through runAnimation(false), which fades the frame out
 * and removes the layer. The advertising views follow the layer's life: the constructor hides one,
 * and closing or destroying the layer brings the panel back.
 */
#include "Common/FrameLayer.h"

#include "Manager/AdManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "constants/MessageConstants.h"

namespace Name = Constants::FrameLayer;
namespace Message = MessageConstants::FrameLayer;

namespace {

constexpr int FRAME_Z = 100;
constexpr float FADE_SECONDS = 1;
constexpr float SMALLEST_TEXT_SCALE = 0.4f;
/// The English breaks its lines at the card's width.
constexpr float ENGLISH_WIDTH = 480;
constexpr float ENGLISH_GAP = 12;

void setTitle(Button* button, const char* title, const char* english) {
    button->setTitle(title);
    button->child<Text>(Name::ENGLISH)->setText(english);
}

}  // namespace

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& text, const std::string& english,
                                       const std::string& icon) {
    return engine::createWith<FrameLayer>(&FrameLayer::initWithText, type, text, english, icon);
}

FrameLayer::FrameLayer() {
    AdManager::getInstance()->hideNativeMovie();
}

// Also covers a layer that goes away without its closing animation, for instance together with its
// scene.
FrameLayer::~FrameLayer() {
    AdManager::getInstance()->showPanelView();
}

bool FrameLayer::initWithText(FrameType frameType, const std::string& text, const std::string& inEnglish,
                              const std::string& icon) {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    type = frameType;
    frame = addSceneFile(Name::NAME)->child(Name::FRAME);
    frame->setOpacity(TRANSPARENT);
    frame->child<Widget>(Name::IMAGE)->setImage(icon);
    message = frame->child<Text>(Name::TEXT);
    english = frame->child<Text>(Name::ENGLISH);
    // The middle between the text's top and the English's bottom as the scene file places them:
    // 500 and 300 give 400. It must be read before the new texts change those bounds.
    textCentre = (message->boundsInParent().top() + english->boundsInParent().origin.y) / 2;
    message->setText(text);
    if (text == Message::GINGER || text == Message::EN_GINGER) message->setScale(1.2);
    english->setArea({ENGLISH_WIDTH, 0});
    english->setText(inEnglish);

    createButtons();
    // Comes before layOutText(), because a frame without buttons moves `textCentre`.
    setup();
    layOutText();
    runAnimation(true);
    show();
    return true;
}

void FrameLayer::createButtons() {
    yesButton = frame->child<Button>(Name::YES);
    setTitle(yesButton, EN_YES, YES_CAPTION);
    setWidgetEvent(yesButton, [this] {
        runAnimation(false);
        playSound(Sound::YES_BTN, 0.5);
    });

    noButton = frame->child<Button>(Name::NO);
    setTitle(noButton, EN_NO, NO_CAPTION);
    setWidgetEvent(noButton, [this] {
        runAnimation(false);
        playSound(Sound::NO_BTN, 0.8);
    });
}

void FrameLayer::setup() {
    if (type == FrameType::NO_BUTTONS) hiddenButtons();
    if (type == FrameType::ONE_BUTTON) hiddenNoButton();
}

void FrameLayer::hiddenButtons() {
    yesButton->setVisible(false);
    noButton->setVisible(false);
    // With the buttons gone, the texts can use the middle of the whole frame.
    textCentre = frame->size().height / 2;
}

void FrameLayer::hiddenNoButton() {
    noButton->setVisible(false);
    yesButton->setX(frame->size().width / 2);
    setTitle(yesButton, EN_OK, OK_CAPTION);
}

// The English hangs from its top, under the text; the two together are centred on `textCentre`.
void FrameLayer::layOutText() {
    // For a centre of 400, a text 60 high and English 40 high, the block is 60 + 12 + 40 = 112
    // high and its top is 456. The text's middle goes to 426 and the top of the English to 384.
    const float textHeight = message->size().height * message->scale().y;
    // Without English the gap is dropped as well, so that the text alone is centred.
    const float englishHeight = english->text().empty() ? 0 : ENGLISH_GAP + english->size().height;
    const float top = textCentre + (textHeight + englishHeight) / 2;
    message->setY(top - textHeight / 2);
    english->setY(top - textHeight - ENGLISH_GAP);
}

void FrameLayer::show() {
    SceneManager::getInstance()->addToScene(this, FRAME_Z);
}

void FrameLayer::setTouchEvent(Callback action) {
    // The action runs to its end before the frame starts to fade.
    setWidgetEvent(yesButton, [this, action = std::move(action)] {
        playSound(Sound::YES_BTN, 0.5);
        action();
        runAnimation(false);
    });
}

void FrameLayer::setMessage(const std::string& text, const std::string& inEnglish) {
    message->setText(text);
    const float excess = message->size().width / CANVAS.width;
    // A text 800 wide on the 640 canvas has an excess of 1.25 and gets the scale 0.6875, which
    // makes it 550 wide. The lower limit keeps very long texts from shrinking to nothing or
    // turning negative.
    if (excess > 1) message->setScale(std::max(2 - excess * 1.05f, SMALLEST_TEXT_SCALE));
    english->setText(inEnglish);
    layOutText();
}

void FrameLayer::runAnimation(bool opens) {
    blockTouches(FADE_SECONDS);
    // The buttons go dead as soon as closing starts, so that a second tap cannot start another
    // fade.
    yesButton->setTouchEnabled(opens);
    noButton->setTouchEnabled(opens);
    if (opens) return frame->run(fadeIn(FADE_SECONDS));

    // Removal comes last in the sequence, as it may destroy the layer that the callback belongs
    // to.
    frame->run(sequence(fadeOut(FADE_SECONDS), call([this] {
                            AdManager::getInstance()->showPanelView();
                            removeFromParent();
                        })));
}

// Hides the BaseLayer version and, unlike it, does not look at `GameManager::isTouch`. The button
// is used again after the action, so the action must not destroy the frame.
void FrameLayer::setWidgetEvent(Button* button, Callback action) {
    button->onTap([button, action = std::move(action)] {
        action();
        button->setTouchEnabled(false);
    });
}
