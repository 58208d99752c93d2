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

}  // namespace

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& text, const std::string& icon) {
    return engine::createWith<FrameLayer>(&FrameLayer::initWithText, type, text, icon);
}

FrameLayer::FrameLayer() {
    AdManager::getInstance()->hideNativeMovie();
}

FrameLayer::~FrameLayer() {
    AdManager::getInstance()->showPanelView();
}

bool FrameLayer::initWithText(FrameType frameType, const std::string& text, const std::string& icon) {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    type = frameType;
    frame = addSceneFile(Name::NAME)->child(Name::FRAME);
    frame->setOpacity(TRANSPARENT);
    frame->child<Widget>(Name::IMAGE)->setImage(icon);
    message = frame->child<Text>(Name::TEXT);
    message->setText(text);
    if (text == Message::GINGER || text == Message::EN_GINGER) message->setScale(1.2);

    createButtons();
    setup();
    runAnimation(true);
    show();
    return true;
}

void FrameLayer::createButtons() {
    yesButton = frame->child<Button>(Name::YES);
    yesButton->setTitle(EN_YES);
    setWidgetEvent(yesButton, [this] {
        runAnimation(false);
        playSound(Sound::YES_BTN, 0.5);
    });

    noButton = frame->child<Button>(Name::NO);
    noButton->setTitle(EN_NO);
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
    message->setY(frame->size().height / 2);
}

void FrameLayer::hiddenNoButton() {
    noButton->setVisible(false);
    yesButton->setX(frame->size().width / 2);
    yesButton->setTitle(EN_OK);
}

void FrameLayer::show() {
    SceneManager::getInstance()->addToScene(this, FRAME_Z);
}

void FrameLayer::setTouchEvent(Callback action) {
    setWidgetEvent(yesButton, [this, action = std::move(action)] {
        playSound(Sound::YES_BTN, 0.5);
        action();
        runAnimation(false);
    });
}

void FrameLayer::setMessage(const std::string& text) {
    message->setText(text);
    const float excess = message->size().width / CANVAS.width;
    if (excess > 1) message->setScale(std::max(2 - excess * 1.05f, SMALLEST_TEXT_SCALE));
}

void FrameLayer::runAnimation(bool opens) {
    blockTouches(FADE_SECONDS);
    yesButton->setTouchEnabled(opens);
    noButton->setTouchEnabled(opens);
    if (opens) return frame->run(fadeIn(FADE_SECONDS));

    frame->run(sequence(fadeOut(FADE_SECONDS), call([this] {
                            AdManager::getInstance()->showPanelView();
                            removeFromParent();
                        })));
}

void FrameLayer::setWidgetEvent(Button* button, Callback action) {
    button->onTap([button, action = std::move(action)] {
        action();
        button->setTouchEnabled(false);
    });
}
