/*
 * Brings up the title from behind a covering image and then uses that same image as the area to
 * tap. createButtons loads the scene and calls fadeImages, whose sequence ends in reveal, and only
 * the end of reveal's sequence makes the cover touchable. The scrolling, the slow label fade, the
 * image overlay and the question about a new game take no part in this start.
 */
#include "screens/TitleScene.h"

#include "Common/FrameLayer.h"
#include "Manager/AdManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "constants/MessageConstants.h"
#include "constants/ObjectConstants.h"
#include "platform/NativeLauncher.h"

namespace Name = Constants::TitleScene;

namespace {

/// After another scene, the title waits for the fade from it to end.
float entryDelay() {
    return SceneManager::getInstance()->currentScene ? 2 : 0;
}

}  // namespace

bool TitleScene::init() {
    // A failed load ends init before the banners are changed.
    if (!createButtons()) return false;
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

bool TitleScene::createButtons() {
    Node* root = engine::tryLoadScene(Name::NAME);
    if (!root) return false;
    addChild(root);
    nameImage = root->child<Widget>(Name::TITLE_NAME);
    titleChangeImage = root->child<Widget>(Name::TITLE_CHANGE);
    fadeImage = root->child<Widget>(Name::FADE);
    challengeImage = root->child<Widget>(Name::CHALLENGE);
    clearedImage = root->child<Widget>(ObjectName::OBJ);

    for (Widget* image : {challengeImage, clearedImage, titleChangeImage}) image->setVisible(isCleared());
    fadeImages();
    return true;
}

void TitleScene::fadeImages() {
    setWidgetEvent(fadeImage, [] { sceneTransition(SceneType::GAME); });
    run(after(entryDelay(), [] { playSound(Sound::BGM_TITLE); }));
    fadeImage->setOpacity(OPAQUE);
    // The cover is gone after the delay and 2 seconds, and reveal adds 1 + 2 + 0.4 before taps
    // count. That makes 5.4 seconds at the start of the program, or 7.4 after another scene.
    fadeImage->run(sequence(delay(entryDelay()), fadeOut(2), call([this] { reveal(); })));
}

void TitleScene::reveal() {
    challengeImage->run(sequence(delay(1), fadeIn(2)));
    nameImage->run(
        sequence(delay(1), easeInOut(fadeIn(2)), after(0.4, [this] { fadeImage->setTouchEnabled(true); })));
}

void TitleScene::sceneTransition(SceneType type) {
    SceneManager::getInstance()->sceneWithClipping(type, 2);
}

void TitleScene::update(float) {
    // The tiles are weak references, so scrolling simply stops once either is unset or gone.
    if (!scrollTileA || !scrollTileB) return;
    // Moves by 5 per call, whatever time has passed.
    for (Node* tile : {scrollTileA, scrollTileB}) tile->setY(tile->position().y + 5);
    if (scrollTileA->position().y <= CANVAS.height) return;
    // The tile that left at the top goes directly below the other: with that one at 10 and 1500
    // high, it lands at -1490. The swap then makes scrollTileA the upper tile again, which the
    // check above relies on.
    scrollTileA->setY(scrollTileB->position().y - scrollTileB->size().height);
    std::swap(scrollTileA, scrollTileB);
}

void TitleScene::fadeLabels() {
    constexpr float FADE_SECONDS = 3;
    nameImage->run(sequence(delay(entryDelay()), fadeIn(FADE_SECONDS)));
    // Counts from the call, not from the end of the fade: 2 * (0 + 3) = 6 seconds, or 10 after
    // another scene.
    run(after(2 * (entryDelay() + FADE_SECONDS), NativeLauncher::setupNotification));
}

void TitleScene::showImage(const std::string& fileName, bool fadesIn) {
    ignoreInput();
    auto* image = engine::make<Widget>(fileName);
    image->setPosition(CANVAS.centre());
    image->setTouchEnabled(true);
    image->setOpaque(!fadesIn);
    // Runs whatever fadesIn says, because its last step gives back the input that was switched off
    // above.
    image->run(sequence(fadeIn(0.5), call(resumeInput)));
    setWidgetEvent(image, [image] {
        ignoreInput();
        // Input is off during the fade, so a second tap cannot start the removal twice. It must be
        // resumed before the image removes itself and its actions.
        image->run(sequence(fadeOut(0.5), call(resumeInput), removeSelf()));
    });
    addChild(image);
}

void TitleScene::showFrameLayer() {
    ignoreInput(1);
    auto* frame = FrameLayer::createWithText(
        FrameLayer::FrameType::TWO_BUTTONS, MessageConstants::FrameLayer::NEW_GAME,
        MessageConstants::FrameLayer::English::NEW_GAME, FrameLayer::fileName::WARNING);
    if (!frame) return;
    frame->setTouchEvent([] {
        // The reset comes before the change of scene, so that the game opens on cleared data.
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneType::GAME);
        NativeLauncher::hidePanelView1();
        NativeLauncher::hidePanelView2();
        AdManager::getInstance()->hideNativeMovie();
    });
    frame->setMessage(MessageConstants::FrameLayer::EN_NEW_GAME,
                      MessageConstants::FrameLayer::English::NEW_GAME);
}
