/*
 * Hides both banners, then runs one sequence on the splash image: two seconds of fading in, one of
 * waiting, and the change to the title.
 */
#include "screens/SplashScene.h"

#include "Manager/SceneManager.h"
#include "constants/Constants.h"
#include "platform/NativeLauncher.h"

namespace Name = Constants::SplashScene;

bool SplashScene::init() {
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();

    Node* root = engine::loadScene(Name::NAME);
    addChild(root);
    const auto showTitle = [] { SceneManager::getInstance()->sceneWithFade(SceneType::TITLE); };
    root->child(Name::SPLASH)->run(sequence(fadeIn(2), after(1, showTitle)));
    return true;
}
