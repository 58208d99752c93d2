/*
 * Runs the play scene: it builds the bars and the stack of views, passes touches to the top view
 * and keeps the play time and touch count. init() puts the classroom on the stack, and two seconds
 * later startUp() begins the music and either the tutorial or the banners. After that, views come
 * and go through addObjectLayer and removeObjectLayer, which also choose the footer's buttons.
 * topView() needs a stack that is not empty, so the bottom view has to stay.
 */
#include "framework/GameScene.h"

#include "Common/FrameLayer.h"
#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TimeManager.h"
#include "constants/Constants.h"
#include "framework/HomeLayer.h"
#include "framework/Interface.h"
#include "items/BonusListLayer.h"
#include "items/ItemListLayer.h"
#include "platform/NativeLauncher.h"
#include "screens/TutorialLayer.h"

namespace Name = Constants::GameScene;

namespace {

/// Before every widget, but after the block layers.
constexpr int TOUCH_LAYER_Z = 255;
/// Each bar hangs this far over its edge of the screen, which hides its ad area.
constexpr float AD_HEIGHT = 100;
// A swipe must start right of 600 and go more than 40 to the left: from 620, a finger at 579 shows
// the memo, one at 580 does not yet.
constexpr float MEMO_SWIPE_EDGE = 600;
constexpr float MEMO_SWIPE_LENGTH = 40;

}  // namespace

GameScene* GameScene::current() {
    // Gives null for a scene of another kind, so callers have to check.
    return dynamic_cast<GameScene*>(SceneManager::getInstance()->currentScene.get());
}

// Undoes the banners and the memo flag of startUp(), and stores what was counted since the last
// save.
GameScene::~GameScene() {
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    MemoManager::getInstance()->memoFlg = false;
    save();
}

bool GameScene::init() {
    // Counting goes on from the stored totals, because save() writes totals and not differences.
    touchCount = DataManager::getInstance()->getTouchCount();
    playTime = DataManager::getInstance()->getTime();

    Node* root = engine::loadScene(Name::NAME);
    addChild(root);
    headerNode = root->child<Widget>(Name::HEADER);
    footerNode = root->child<Widget>(Name::FOOTER);
    layerNode = root->child<Widget>(Name::LAYER);
    blockWidget = root->childByTag<Widget>(0);
    leftButton = footerNode->child<Button>(Name::LEFT);
    rightButton = footerNode->child<Button>(Name::RIGHT);
    backButton = footerNode->child<Button>(Name::BACK);

    itemListLayer = ItemListLayer::create();
    bonusListLayer = BonusListLayer::create();
    headerNode->addChild(itemListLayer);
    headerNode->addChild(bonusListLayer);
    headerNode->setVisible(false);
    footerNode->setVisible(false);

    // Has to follow the lookups above: addObjectLayer uses layerNode and the three buttons.
    setupDefaultRoom();
    setupButtons();
    setTouchEvent();
    scheduleUpdate();
    run(after(2, [this] { startUp(); }));
    CsvManager::getInstance()->saveAll();
    return true;
}

ObjectLayer* GameScene::getFirstRoom() {
    return HomeLayer::create();
}

void GameScene::setupDefaultRoom() {
    addObjectLayer(getFirstRoom());
}

void GameScene::setupButtons() {
    setWidgetEvent(backButton, [this] { removeObjectLayer(); });
    setWidgetEvent(leftButton, [this] { topView()->switchThePoint(ObjectLayer::Direction::LEFT); });
    setWidgetEvent(rightButton, [this] { topView()->switchThePoint(ObjectLayer::Direction::RIGHT); });
}

void GameScene::setWidgetEvent(Button* button, Callback onTap) {
    // The qualified name matters: the plain one would call this same function again without end.
    BaseLayer::setWidgetEvent(button, [onTap = std::move(onTap)] {
        onTap();
        playSound(Sound::SWITCHNG, 0.5);
    });
}

void GameScene::setTouchEvent() {
    Interface* touchLayer = Interface::create();
    touchLayer->setScene(this);
    touchLayer->setGlobalZ(TOUCH_LAYER_Z);
    addChild(touchLayer);
}

void GameScene::startUp() {
    setVisibleAds();
    SoundManager::getInstance()->play(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    // Until the tutorial has been seen, startUp() ends in this branch and leaves the banners and
    // memoFlg alone.
    if (!isComplete(ConditionType::TUTORIAL_SEEN)) {
        blockTouches(2);
        return addChild(TutorialLayer::create());
    }
    NativeLauncher::showFooterBanner();
    NativeLauncher::showHeaderBanner();
    MemoManager::getInstance()->memoFlg = true;
}

void GameScene::addObjectLayer(ObjectLayer* view) {
    // The first view is let in even with a broken picture, since topView() needs something on the
    // stack.
    if (!view || (!objectLayers.empty() && view->showsBrokenPicture())) return;
    // Must come before the push, while topView() is still the old view.
    if (!objectLayers.empty()) topView()->setVisible(false);
    layerNode->addChild(view);
    objectLayers.emplace_back(view);
    AdManager::getInstance()->showPanelView();
    setBtnVisble(view);
}

void GameScene::removeObjectLayer(int count) {
    // Stops at one view whatever the count: with three on the stack, a count of 5 pops two.
    for (; count > 0 && objectLayers.size() > 1; --count) {
        save();
        AdManager::getInstance()->hideNativeMovie();

        // This reference keeps the view alive after it has left both its parent and the stack.
        const Ref<ObjectLayer> top = topView();
        ObjectLayer* below = objectLayers[objectLayers.size() - 2];
        below->setVisible(true);
        // Reloaded before the top one closes, so that it is up to date when it comes into sight.
        below->loadLayer();
        // The callback borrows local variables and the loop reads the stack's new size, so close()
        // has to run it before it returns.
        top->close([&] {
            top->removeFromParent();
            objectLayers.pop_back();
            AdManager::getInstance()->showPanelView();
            setBtnVisble(topView());
        });
    }
}

// Stops at the first view without a broken picture, so a broken one further down stays.
void GameScene::closeBrokenViews() {
    while (objectLayers.size() > 1 && topView()->showsBrokenPicture()) removeObjectLayer();
}

void GameScene::loadObjectLayers() {
    // Walks over a copy, so a view may change the stack while it reloads.
    for (ObjectLayer* view : getObjectLayers()) {
        // Hidden views can wait: removeObjectLayer reloads each one as it uncovers it.
        if (view->isVisible()) view->loadLayer();
    }
}

void GameScene::setBtnVisble(ObjectLayer* top) {
    // The classroom gets the two arrows, any other view the back button.
    const bool isClassroom = dynamic_cast<HomeLayer*>(top);
    setBtnVisble(isClassroom, isClassroom, !isClassroom);
}

void GameScene::setBtnVisble(bool left, bool right, bool back) {
    leftButton->setVisible(left);
    rightButton->setVisible(right);
    backButton->setVisible(back);
}

// True lifts the block: the back button and the block widget are switched in opposite ways.
void GameScene::setTouchBlockEnabled(bool enabled) {
    backButton->setTouchEnabled(enabled);
    blockWidget->setTouchEnabled(!enabled);
}

void GameScene::setVisibleAds() {
    setVisibleAds(false, false);
    headerNode->setVisible(isComplete(ConditionType::TUTORIAL_SEEN));
    footerNode->setVisible(isComplete(ConditionType::TUTORIAL_SEEN));
}

void GameScene::setVisibleAds(bool header, bool footer) {
    // The bars hang over the edges whatever the flags say; the flags only show or hide the layer
    // inside each bar.
    headerNode->setY(CANVAS.height + AD_HEIGHT);
    footerNode->setY(-AD_HEIGHT);
    headerNode->child(Name::LAYER)->setVisible(header);
    footerNode->child(Name::LAYER)->setVisible(footer);
}

void GameScene::showFrameLayer(const std::string& text, const std::string& english, Callback onOk) {
    // Captured by value, because the arguments are gone when this runs a second later.
    run(after(1, [text, english, onOk] {
        auto* frame = FrameLayer::createWithText(FrameLayer::FrameType::ONE_BUTTON, text, english,
                                                 FrameLayer::fileName::HINT);
        if (frame) frame->setTouchEvent(onOk);
    }));
}

void GameScene::save() {
    // The cast drops the fraction: 61.9 seconds are stored as 61.
    DataManager::getInstance()->saveTimeAndTouchCount(static_cast<int>(playTime), touchCount);
}

void GameScene::touch(Vec2 point) {
    topView()->touch(point);
    touchStartPoint = point;
    // Touches under a menu or the tutorial still reach the view but are not counted.
    if (GameManager::getInstance()->isMenuLayer() || GameManager::getInstance()->isTutorialLayer()) return;

    ++touchCount;
    engine::log::debug("じかん%s", TimeManager::getInstance()->toTime(static_cast<long>(playTime)).c_str());
    engine::log::debug("タッチ %d 回\n", touchCount);
}

void GameScene::touchMoved(Vec2 point) {
    topView()->touchMoved(point);
    if (touchStartPoint.x > MEMO_SWIPE_EDGE && touchStartPoint.x - point.x > MEMO_SWIPE_LENGTH) {
        MemoManager::getInstance()->show();
    }
}

void GameScene::touchEnded(Vec2 point) {
    topView()->touchEnded(point);
    touchStartPoint = {};
}
