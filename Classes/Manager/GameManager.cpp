/*
 * Keeps the player out with invisible layers: one shared block, held weakly so that it may vanish
 * with its scene, and separate blocks that remove themselves after a delay.
 */
#include "Manager/GameManager.h"

#include "Manager/SceneManager.h"
#include "framework/GameScene.h"
#include "screens/TutorialLayer.h"

namespace {

constexpr int BLOCK_Z = 1000;

}  // namespace

Node* GameManager::addBlockLayer() {
    BaseLayer* block = BaseLayer::create();
    block->setSize({2000, 2000});
    block->setX(-500);
    block->setGlobalZ(BLOCK_Z);
    SceneManager::getInstance()->addToScene(block, BLOCK_Z);
    return block;
}

void GameManager::beginIgnoringInteractionEvents() {
    // A block in a scene that is fading away keeps nobody out of the new one.
    const bool isUp = blockLayer && blockLayer->parent() == SceneManager::getInstance()->currentScene;
    if (!isUp) blockLayer = addBlockLayer();
}

void GameManager::beginIgnoringInteractionEvents(float seconds) {
    beginIgnoringInteractionEvents();
    // The timer ends whichever shared block is up when it fires, even one that a later call put
    // there.
    SceneManager::getInstance()->runOnScene(after(seconds, [this] { endIgnoringInteractionEvents(); }));
}

void GameManager::endIgnoringInteractionEvents() {
    // The member is emptied before the removal, so a second end finds null and does nothing.
    if (Node* block = std::exchange(blockLayer, nullptr)) block->removeFromParent();
}

void GameManager::createTouchBlockLayer(float seconds) {
    addBlockLayer()->run(sequence(delay(seconds), removeSelf()));
}

void GameManager::setGameSceneTouchEnabled(bool enabled) {
    if (GameScene* scene = GameScene::current()) scene->setTouchBlockEnabled(enabled);
}

void GameManager::showTutorialLayer() {
    SceneManager::getInstance()->addToScene(TutorialLayer::create());
}
