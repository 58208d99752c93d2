/*
 * Shows the pages one at a time over a darkening backdrop. The constructor raises the tutorial
 * flag and the destructor lowers it, so however the layer goes, the banners come back. init
 * collects the pages and fades in the first. A touch fades out the current page, and advance then
 * brings in the next or, after the last, fades out the layer and removes it.
 */
#include "screens/TutorialLayer.h"

#include "Common/FrameLayer.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "constants/Constants.h"
#include "constants/MessageConstants.h"
#include "framework/GameScene.h"
#include "platform/NativeLauncher.h"

namespace Name = Constants::TutorialLayer;

namespace {

constexpr int BACKDROP_OPACITY = 204;

}  // namespace

TutorialLayer::TutorialLayer() {
    GameManager::getInstance()->setTutorialFlg(true);
}

TutorialLayer::~TutorialLayer() {
    GameManager::getInstance()->setTutorialFlg(false);
    NativeLauncher::showHeaderBanner();
    NativeLauncher::showFooterBanner();
    if (GameScene* scene = GameScene::current()) scene->setVisibleAds();
}

bool TutorialLayer::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    Node* root = addSceneFile(Name::NAME);
    setSize(root->size());
    complete(ConditionType::TUTORIAL_SEEN);

    for (const char* name : {Name::TAP, Name::PRESS_HOLD, Name::SWIPE, Name::MUSIC, Name::MEMO, Name::HINT}) {
        pages.push_back(root->child<Widget>(name));
    }
    pages.front()->run(sequence(delay(1), fadeIn(1)));
    run(fadeTo(1, BACKDROP_OPACITY));
    return true;
}

bool TutorialLayer::onTouchBegan(const Touch&) {
    // A page turns only once it is fully opaque, so touches during a fade-in do nothing. The
    // bounds check matters after the last page, when the layer is still fading and can still be
    // touched.
    if (currentPage < pages.size() && pages[currentPage]->isOpaque()) {
        ignoreInput(1);
        pages[currentPage]->run(sequence(fadeOut(1), call([this] { advance(); })));
    }
    return true;
}

void TutorialLayer::advance() {
    // From index 5 of six pages the increment gives 6, which ends the tutorial.
    if (++currentPage < pages.size()) return pages[currentPage]->run(sequence(delay(0.5), fadeIn(1)));
    run(sequence(fadeOut(0.5), call([] { MemoManager::getInstance()->memoFlg = true; }), removeSelf()));
}

void TutorialLayer::localize() {
    constexpr std::array IMAGES = {EN_SINGLE_TOUCH_ICON, EN_DOUBLE_TOUCH_ICON, EN_LONG_TOUCH_ICON,
                                   EN_MUSIC_ICON,        EN_MEMO_ICON,         EN_HINT_ICON};
    for (size_t i = 0; i < pages.size(); ++i) pages[i]->setImage(IMAGES[i]);
}

void TutorialLayer::showFrameLayer() {
    auto* frame = FrameLayer::createWithText(
        FrameLayer::FrameType::ONE_BUTTON, MessageConstants::FrameLayer::HINT_MENU,
        MessageConstants::FrameLayer::English::HINT_MENU, FrameLayer::fileName::HINT);
    if (!frame) return;
    // The handle is weak because the layer may be gone before the button is pressed.
    frame->setTouchEvent([self = Weak(this)] {
        if (self) self->run(sequence(delay(1.1), removeSelf()));
    });
}
