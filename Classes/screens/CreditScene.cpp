/*
 * Shows the credits with both banners hidden, and goes back to the title on a tap.
 */
#include "screens/CreditScene.h"

#include "Manager/SceneManager.h"
#include "constants/Constants.h"
#include "platform/NativeLauncher.h"

namespace Name = Constants::CreditScene;

bool CreditScene::init() {
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void CreditScene::createButtons() {
    Node* root = engine::loadScene(Name::NAME);
    addChild(root);

    auto* sentence = root->child<Widget>(Name::SENTENCE);
    // The tap is enabled after 3 seconds. The sentence runs this timer itself, so the pointer it
    // captures is still good when it fires.
    sentence->run(after(3, [sentence] { sentence->setTouchEnabled(true); }));
    setWidgetEvent(sentence, [] { SceneManager::getInstance()->sceneWithFade(SceneType::TITLE); });
}
