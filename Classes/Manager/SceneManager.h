#pragma once

#include "Manager/Manager.h"
#include "engine/scene/Scene.h"
#include "framework/Scene.h"

/// Builds the scenes and changes between them.
class SceneManager : public Manager<SceneManager> {
public:
    enum class SceneType { TITLE, GAME, CLEAR, CREDIT, SPLASH };

    /// The scene built last. It changes before the transition to it begins, and while a scene is being
    /// built it is still the one before.
    engine::Weak<Vesk::Scene> currentScene;

    /// A new scene of that type in a physics scene of its own, ready to be shown; null if it cannot be built.
    engine::Scene* scene(SceneType type);
    SceneType getSceneType() const { return sceneType; }

    void sceneWithFade(SceneType type, float seconds = FADE_SECONDS);
    void sceneWithFade(SceneType type, engine::Color through);
    /// The iris closes over `seconds`, stays shut for one, and opens on the new scene.
    void sceneWithClipping(SceneType type, float seconds);

    /// Both do nothing before the first scene has been built.
    void addToScene(engine::Node* node, int localZ = 0);
    void runOnScene(engine::Action action);

    void setGravity(engine::Vec2 gravity, float speed);
    bool onContactBegin(const engine::Contact& contact);
    bool onContactPostSolve(const engine::Contact& contact);

private:
    static constexpr float FADE_SECONDS = 2;

    engine::Weak<engine::Scene> physicsScene;
    SceneType sceneType = SceneType::TITLE;
};

using SceneType = SceneManager::SceneType;
