/*
 * Plays one of two endings, chosen in init() by whether the count of found animals has reached its
 * total. The camera pulls back and moves in again, a message appears, a first tap on it shows the
 * report card, and a tap after the card is closed moves on. With the animals found that leads
 * straight to the title; otherwise a panel fades in and a notice follows. Each way out goes
 * through sceneTransition().
 */
#include "screens/ClearScene.h"

#include "Common/FrameLayer.h"
#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "constants/MessageConstants.h"
#include "constants/ObjectConstants.h"
#include "framework/Shows.h"
#include "items/BonusListLayer.h"
#include "platform/NativeLauncher.h"
#include "screens/ResultLayer.h"

namespace Name = Constants::ClearScene;

namespace {

// The camera's framings of the schoolyard: all of it, the class on the steps, the animals' picnic.
constexpr float YARD_SCALE = 0.52f;
constexpr float CLASS_SCALE = 1.565f;
constexpr float PICNIC_SCALE = 2.11f;
constexpr Vec2 PICNIC_POSITION{167, 1737};

}  // namespace

bool ClearScene::init() {
    // Taken before resetGingerBread() below and kept in a field, since the later steps still have
    // to know which ending is playing.
    allAnimalsFound = BonusListLayer::getGingerCount() == BonusListLayer::gingerTotal;
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    SoundManager::getInstance()->stopMusic();

    CsvManager::getInstance()->saveAsOne([] {
        complete(ConditionType::GAME_CLEARED);
        ProgressManager::getInstance()->resetGingerBread();
    });

    run(after(2, [] {
        SoundManager::getInstance()->play(Sound::BGM_STAGE_CLEAR, SoundManager::BGM_CLEAR_VOLUME);
    }));
    return true;
}

void ClearScene::createButtons() {
    Node* root = engine::loadScene(Name::NAME);
    addChild(root);
    for (const char* name : {Name::REVIEW, Name::GINGER}) root->child(name)->setVisible(allAnimalsFound);
    for (const char* name : {Name::FRAME, Name::SENTENCE}) root->child(name)->setVisible(!allAnimalsFound);

    background = root->child<Widget>(Name::BACKGROUND);
    // The animals come to the picnic only once the player has found them all.
    background->child(ObjectName::ANIMAL)->setVisible(allAnimalsFound);
    panel = root->child<Widget>(allAnimalsFound ? Name::REVIEW : Name::FRAME);
    message = root->child<Widget>(allAnimalsFound ? Name::GINGER : Name::SENTENCE);
    // Inside a panel REVIEW names a button, while under the root it names the review panel itself,
    // so this lookup has to start from the panel.
    reviewButton = panel->child<Button>(Name::REVIEW);
    titleButton = panel->child<Button>(Name::TITLE);
    // After the escape nobody is asked for a review, and the panel starts transparent.
    reviewButton->setOpaque(allAnimalsFound);
    reviewButton->setTouchEnabled(allAnimalsFound);
    // After the escape the exits stay off until the panel has faded in; otherwise a tap on the
    // unseen panel would end the scene.
    setExitsEnabled(allAnimalsFound);

    resultLayer = ResultLayer::create();
    addChild(resultLayer);

    setWidgetEvent(reviewButton, [this] { openStorePage(); });
    setWidgetEvent(message, [this] { onMessageTapped(); });
    setWidgetEvent(titleButton, [this] { sceneTransition(); });
    setWidgetEvent(panel, [this] { sceneTransition(); });
    runAnimation();
}

void ClearScene::runAnimation() {
    background->run(sequence(delay(2), scaleTo(8, YARD_SCALE), call([this] { bringInMessage(); })));
}

void ClearScene::bringInMessage() {
    // Runs beside the zoom below, over the same 0.2 seconds. The class needs a change of scale
    // only.
    if (allAnimalsFound) background->run(moveTo(0.2, PICNIC_POSITION));
    background->run(scaleTo(0.2, allAnimalsFound ? PICNIC_SCALE : CLASS_SCALE));
    message->run(sequence(delay(2), fadeIn(1)));
    // The message waits 2 seconds and fades for 1, so it takes taps once it is fully there: 2 + 8
    // + 3 = 13 seconds into the scene.
    run(after(3, [this] { message->setTouchEnabled(true); }));
}

void ClearScene::onMessageTapped() {
    // Taps while the card is open do nothing. This relies on isShown staying set after the card is
    // closed, or the next tap would show it again.
    if (!resultLayer->isShown) return resultLayer->show();
    if (resultLayer->isClosed) showNextLayer();
}

void ClearScene::showNextLayer() {
    message->setTouchEnabled(false);
    if (allAnimalsFound) return sceneTransition();
    // The exits work for one second after the fade. A tap in that time goes to the title and skips
    // the notice, because sceneTransition() stops this sequence.
    panel->run(sequence(fadeIn(1), call([this] { setExitsEnabled(true); }), after(1, [this] {
                            setExitsEnabled(false);
                            showFrameLayer();
                        })));
}

void ClearScene::showFrameLayer() {
    ignoreInput(2);
    panel->child(Name::LABEL)->run(fadeIn(1));
    Node* arrow = panel->child(ObjectName::OBJ);
    arrow->setVisible(!arrow->isVisible());
    blink(arrow, 0.3);
    run(after(2, [this] {
        FrameLayer::createWithText(FrameLayer::FrameType::ONE_BUTTON, MessageConstants::FrameLayer::GINGER,
                                   MessageConstants::FrameLayer::English::GINGER,
                                   FrameLayer::fileName::WARNING);
        // Only the button comes back on; the panel around it stays off, so from here a tap beside
        // the button does not leave.
        titleButton->setTouchEnabled(true);
    }));
}

void ClearScene::openStorePage() {
    // Keeps a second tap from opening the store page again during the wait. The other exits still
    // work meanwhile, and taking one cancels the wait.
    reviewButton->setTouchEnabled(false);
    NativeLauncher::jumpUrl(NativeLauncher::Url::LAST_BELL);
    run(after(1, [this] { sceneTransition(); }));
}

void ClearScene::sceneTransition() {
    // A step that is still to come would act on the title, which is the current scene from here on.
    stopActions();
    // The fade and its follow-up run on the panel, so stopping the scene's own actions does not
    // reach them.
    panel->stopActions();
    // Keeps a second tap from starting another change of scene during the fade.
    setExitsEnabled(false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneType::TITLE);
}

void ClearScene::setExitsEnabled(bool enabled) {
    titleButton->setTouchEnabled(enabled);
    panel->setTouchEnabled(enabled);
}

void ClearScene::localize() {
    auto* label = dynamic_cast<Text*>(panel->find(Name::LABEL));
    // Changes nothing in the ending after the escape. The panel has to exist already, so this may
    // be called only after init().
    if (!label || !allAnimalsFound) return;
    Node* card = panel->child(Name::FRAME);
    card->setVisible(true);
    label->setText(MessageConstants::FrameLayer::EN_REVIEW);
    // Anchored at its middle, the text is centred on the card's position.
    label->setAnchor({0.5, 0.5});
    label->setPosition(card->position());
    titleButton->setTitle(FrameLayer::BORING);
    reviewButton->setTitle(FrameLayer::EN_YES);
}
