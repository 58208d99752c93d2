#pragma once

#include "phone/MiniGame.h"

/// The trampoline game: a bear's car has scattered a boy's stationery over three skies, and he bounces up
/// to fetch it, steered to the side of the screen that is held.
class SecondGameLayer : public MiniGame {
public:
    static constexpr auto LAYER_NAME = "SecondGameLayer.csb";

    /// The "enemies" are the things to collect.
    struct Category {
        static constexpr uint32_t ME = 1, ENEMY = 2, FLOOR = 4;
    };
    /// The boy flies through what he collects.
    struct Collision {
        static constexpr uint32_t ME = 0, ENEMY = 0;
    };
    struct Contact {
        static constexpr uint32_t ME = Category::ENEMY, ENEMY = Category::ME | Category::FLOOR;
    };

    static SecondGameLayer* create() { return engine::create<SecondGameLayer>(); }
    SecondGameLayer() : MiniGame(Sound::BGM_MINI_GAME_2, ConditionType::TRAMPOLINE_GAME_WON) {}
    bool init();
    void localize();
    void collision();

    /// The fall check, which runs only while the boy is in the sky.
    void update(float seconds) override;
    void onContactBegin(const engine::Contact& contact) override;

private:
    enum class Steering { NONE = 0, LEFT = -1, RIGHT = 1 };

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void steer(Steering direction);
    /// Steers the boy, and keeps him on the screen.
    void update2(float seconds);

    void setupObejct(Node* node, Masks masks);
    void startAnimation() override;
    void runOver();
    void scatter();
    void finishTutorial() override;
    void setup();

    // One round: off the trampoline, through a sky, and down again.
    void jump();
    void enterSky();
    Node* getNextLayer() const;
    void launch();
    void fall();
    void land();
    void hitGround();
    void clearAnimation();

    Node* ground() const { return stageLayers.front(); }

    /// The ground, and then the skies from the lowest up.
    std::vector<Node*> stageLayers;
    Node* trampoline = nullptr;
    Node* tearfulFace = nullptr;
    engine::Timer steeringTimer;
    Steering steering = Steering::NONE;
    int score = 0;
    /// The boy is in no state to be steered.
    bool isBusy = false;
};
