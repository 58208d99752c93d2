/*
 * Finds the scene's MemoLayer by its name and shows it again, or adds a new one when the search
 * yields none.
 */
#include "Manager/MemoManager.h"

#include "Manager/SceneManager.h"
#include "screens/MemoLayer.h"

namespace {

constexpr int MEMO_Z = 200;

}  // namespace

void MemoManager::show() {
    Node* scene = SceneManager::getInstance()->currentScene;
    if (!memoFlg || !scene) return;
    if (auto* memo = dynamic_cast<MemoLayer*>(scene->find(MemoLayer::NAME))) return memo->show();
    scene->addChild(MemoLayer::create(), MEMO_Z);
}
