/*
 * Runs the in-game menu: init loads the buttons, fades them in over a darkening backdrop and ties
 * each to an action. Some actions leave the menu standing and open something else, while others
 * close it or change the scene. Ads and banners follow the object's life, as the constructor hides
 * them and the destructor brings them back; the layer's tag tells the destructor when the way
 * leads to the title, so that the ad panel stays hidden.
 */
#include "screens/MenuLayer.h"

#include "Common/FrameLayer.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "constants/MessageConstants.h"
#include "engine/resources/Files.h"
#include "framework/GameScene.h"
#include "platform/NativeLauncher.h"
#include "platform/QirYSZC.h"
#include "screens/SettingLayer.h"

namespace Name = Constants::MenuLayer;
namespace Message = MessageConstants::FrameLayer;

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr int BACKDROP_OPACITY = 204;
constexpr int OPEN_TAG = 100, LEAVING_TAG = -1;
constexpr int PRIVACY_ITEM_Z = 3, PRIVACY_PAGE_Z = 9998;
constexpr float RETRY_BELOW_HINT = 240;

void click() {
    playSound(Sound::YES_BTN, 0.5);
}

void openLink(const char* link) {
    NativeLauncher::jumpUrl(link);
    click();
}

void showHint() {
    click();
    ProgressManager::getInstance()->provideIncentive();
}

void showSettings() {
    AdManager::getInstance()->hideNativeMovie();
    SceneManager::getInstance()->addToScene(SettingLayer::create());
    click();
}

void startNewGame() {
    // Without a running game scene only the stored data is reset and the title shown.
    if (GameScene* scene = GameScene::current()) {
        // The old game stays on stage through the fade, and none of its steps may reach the new one.
        scene->freeze();
        scene->playTime = 0;
        scene->touchCount = 0;
    }
    ProgressManager::getInstance()->resetAllData();
    SceneManager::getInstance()->sceneWithFade(SceneType::TITLE);
    SoundManager::getInstance()->stopMusic();
}

void askForNewGame() {
    click();
    // Keeps a second tap from stacking another question on the first. Nothing is reset until the
    // frame's touch event calls startNewGame.
    ignoreInput(1);
    auto* frame = FrameLayer::createWithText(FrameLayer::FrameType::TWO_BUTTONS, Message::NEW_GAME,
                                             Message::English::NEW_GAME, FrameLayer::fileName::WARNING);
    if (!frame) return;
    frame->setTouchEvent(startNewGame);
    frame->setMessage(Message::EN_NEW_GAME, Message::English::NEW_GAME);
}

}  // namespace

MenuLayer::MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
    NativeLauncher::hideHeaderBanner();
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
    // The header banner belongs to play, so it returns only if a game scene is still current.
    if (GameScene* scene = GameScene::current()) {
        NativeLauncher::showHeaderBanner();
        scene->setVisibleAds(false, false);
    }
    // backToTitle sets the leaving tag, and the panel then stays hidden.
    if (tag() != LEAVING_TAG) AdManager::getInstance()->showPanelView();
}

bool MenuLayer::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    rootNode = addSceneFile(Name::NAME);
    setTag(OPEN_TAG);
    click();

    // These lie inside rootNode, and the fade below runs only on the layer's direct children, so
    // their own opacity stays at transparent.
    for (const char* name : {Name::LINE, Name::SHARE, Name::ABOUT_AS, Name::BANNER})
        rootNode->child(name)->setOpacity(TRANSPARENT);
    // Must come before the loop over the children, so that the item it adds fades in with the
    // rest.
    setupPrivacyItem();
    // Placed relative to the hint button as loaded: with that at a height of 900, this one goes to
    // 660. Moving the hint button in the scene file moves both.
    button(Name::RETRY)->setY(button(Name::HINT)->position().y - RETRY_BELOW_HINT);

    for (Node* part : children()) {
        part->setOpacity(TRANSPARENT);
        part->run(fadeIn(FADE_SECONDS));
    }
    AdManager::getInstance()->hideAllPanelView();
    ignoreInput(FADE_SECONDS);
    // Follows the hiding above by 0.2 seconds, and is bound to this layer, so it lapses if the
    // layer goes first.
    run(after(0.2, [] { AdManager::getInstance()->showPanelView(); }));
    run(fadeTo(FADE_SECONDS, BACKDROP_OPACITY));

    setupButtons();
    setupVolumeIcon();
    scheduleUpdate();
    return true;
}

void MenuLayer::setupPrivacyItem() {
    auto* item = engine::make<Button>(Name::PRIVACY_IMAGE);
    item->setPosition(CANVAS.centre() - Vec2{0, 250});
    setWidgetEvent(item, [this] {
        addChild(QirYSZC::create(), PRIVACY_PAGE_Z);
        click();
    });
    addChild(item, PRIVACY_ITEM_Z);

    auto* footnote = engine::make<engine::Sprite>(Name::FOOTNOTE_IMAGE);
    footnote->setPosition({64, -80});
    // It says that progress is saved.
    footnote->setVisible(!engine::saves().isFailing());
    item->addChild(footnote);
}

void MenuLayer::setupButtons() {
    using Url = NativeLauncher::Url;
    setWidgetEvent(button(Name::CLOSE), [this] { resumePlay(); });
    setWidgetEvent(button(Name::BACK), [this] { backToTitle(); });
    setWidgetEvent(button(Name::HINT), showHint);
    setWidgetEvent(button(Name::OTHER_APP), [] { openLink(Url::ABOUT_AS); });
    setWidgetEvent(button(Name::SHARE), [] { openLink(Url::TWITTER); });
    setWidgetEvent(button(Name::REVIEW), [] { openLink(Url::LIGHTHOUSE); });
    setWidgetEvent(button(Name::RETRY), askForNewGame);
    setWidgetEvent(button(Name::ABOUT_AS), [] { openLink(Url::ABOUT_AS); });
    setWidgetEvent(button(Name::SETTING), showSettings);
    setWidgetEvent(button(Name::MEMO), [] { MemoManager::getInstance()->show(); });
}

void MenuLayer::resumePlay() {
    playSound(Sound::NO_BTN, 0.8);
    close();
    AdManager::getInstance()->showIntersAd(100, true);
    // The timer runs on this layer, which lives on through its fade of 0.5 seconds, so 0.2 seconds
    // still come due. A delay longer than the fade would be lost.
    run(after(0.2, [] { AdManager::getInstance()->hideNativeMovie(); }));
}

void MenuLayer::backToTitle() {
    // A second tap during the fade would start the change of scene again.
    button(Name::BACK)->setTouchEnabled(false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneType::TITLE);
    click();
    AdManager::getInstance()->hideAllPanelView();
    // Read by the destructor, so it has to be set before the scene change destroys the menu.
    setTag(LEAVING_TAG);
}

void MenuLayer::close() {
    // Called without a duration, this holds until the sequence below calls resumeInput. That step
    // must stay ahead of removeSelf, since the sequence runs on the node being removed.
    ignoreInput();
    for (Node* part : children()) part->run(fadeOut(FADE_SECONDS));
    run(sequence(fadeOut(FADE_SECONDS), call(resumeInput), removeSelf()));
}

void MenuLayer::update(float seconds) {
    // Polled every frame, but passed on only while the reward state is 1.
    if (AdManager::RewardADState == 1) AdManager::getInstance()->menuupdate(seconds);
}

void MenuLayer::showFrameLayer() {
    auto* frame = FrameLayer::createWithText(FrameLayer::FrameType::TWO_BUTTONS, Message::HINT_MOVIE,
                                             Message::English::HINT_MOVIE, FrameLayer::fileName::HINT);
    if (!frame) return;
    frame->setTouchEvent([] { AdManager::getInstance()->showMovie(); });
    frame->setMessage(Message::EN_HINT_MOVIE, Message::English::HINT_MOVIE);
}

void MenuLayer::showTutorialLayer() {
    // Runs on this layer, which close removes after the same half second, so the delay must not
    // outlast the fade.
    run(after(FADE_SECONDS, [] { GameManager::getInstance()->showTutorialLayer(); }));
    close();
}
