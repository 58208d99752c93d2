/*
 * Wraps each screen's content in a fresh physics scene, whose contact callbacks lead back here and
 * on to the game layer, if that is on top. Building replaces the current scene at once, so
 * whatever is added or run through this manager afterwards goes to the new scene, even while a
 * fade still shows the old one. The fades build straight away, while the clipping builds only
 * after its closing delay has run on the old scene.
 */
#include "Manager/SceneManager.h"

#include "Manager/Animator.h"
#include "engine/scene/Stage.h"
#include "framework/GameScene.h"
#include "phone/GameLayer.h"
#include "screens/ClearScene.h"
#include "screens/CreditScene.h"
#include "screens/SplashScene.h"
#include "screens/TitleScene.h"

namespace {

Vesk::Scene* createContent(SceneType type) {
    switch (type) {
        case SceneType::TITLE: return TitleScene::create();
        case SceneType::GAME: return GameScene::create();
        case SceneType::CLEAR: return ClearScene::create();
        case SceneType::CREDIT: return CreditScene::create();
        case SceneType::SPLASH: return SplashScene::create();
    }
    engine::log::error("Classes/Manager/SceneManager, scene: error::未定義のシーンです。");
    return nullptr;
}

// Null without a game scene, and also when the top view is of another kind, so contacts then reach
// nobody.
GameLayer* gameOnTop() {
    const GameScene* scene = GameScene::current();
    return scene ? dynamic_cast<GameLayer*>(scene->topView()) : nullptr;
}

}  // namespace

engine::Scene* SceneManager::scene(SceneType type) {
    Vesk::Scene* content = createContent(type);
    // Leaves before any member changes, so a failed build keeps the former scene current.
    if (!content) return nullptr;

    physicsScene = engine::make<engine::Scene>();
    physicsScene->addChild(content);
    physicsScene->physics().onContactBegin = [this](const engine::Contact& contact) {
        onContactBegin(contact);
    };
    physicsScene->physics().onContactSolved = [this](const engine::Contact& contact) {
        onContactPostSolve(contact);
    };
    sceneType = type;
    currentScene = content;
    return physicsScene;
}

void SceneManager::sceneWithFade(SceneType type, float seconds) {
    engine::stage().fadeTo(scene(type), seconds, Color::WHITE);
}

void SceneManager::sceneWithFade(SceneType type, Color through) {
    engine::stage().fadeTo(scene(type), FADE_SECONDS, through);
}

void SceneManager::sceneWithClipping(SceneType type, float seconds) {
    if (!currentScene) return;
    Animator::getInstance()->clipping(false, true, seconds, currentScene);
    // With `seconds` at 0.5 the new scene is built after 1.5. The callback reads currentScene
    // again, because scene() has replaced it by then and the opening half must play on the new
    // one.
    runOnScene(after(seconds + 1, [this, type, seconds] {
        engine::stage().show(scene(type));
        Animator::getInstance()->clipping(true, false, seconds, currentScene);
    }));
}

void SceneManager::addToScene(Node* node, int localZ) {
    if (currentScene) currentScene->addChild(node, localZ);
}

void SceneManager::runOnScene(engine::Action action) {
    if (currentScene) currentScene->run(std::move(action));
}

void SceneManager::setGravity(Vec2 gravity, float speed) {
    // Gravity and speed belong to the physics scene built last, so they have to be set again after
    // a change of scene.
    if (!physicsScene) return;
    physicsScene->physics().gravity = gravity;
    physicsScene->physics().speed = speed;
}

bool SceneManager::onContactBegin(const engine::Contact& contact) {
    if (GameLayer* host = gameOnTop()) host->onContactBegin(contact);
    return true;
}

bool SceneManager::onContactPostSolve(const engine::Contact& contact) {
    if (GameLayer* host = gameOnTop()) host->onContactSolve(contact);
    return true;
}
