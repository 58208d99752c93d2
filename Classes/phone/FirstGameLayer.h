#pragma once

#include "phone/MiniGame.h"

/// The paddle game: knock a rubber past the opponent three times, with a board eraser for a bat. A miss
/// costs nothing.
class FirstGameLayer : public MiniGame {
public:
    static constexpr auto LAYER_NAME = "FirstGameLayer.csb";
    static constexpr auto MESSAGE_EN = "点击屏幕撞动橡皮擦";

    struct Category {
        static constexpr uint32_t Me = 1, Enemy = 2, Ball = 4, Block = 8;
    };
    /// The ball bounces off everything, and nothing else meets.
    struct Collision {
        static constexpr uint32_t Ball = Category::Me | Category::Enemy | Category::Block;
        static constexpr uint32_t Me = Category::Ball, Enemy = Category::Ball, Block = Category::Ball;
    };
    /// Every bounce is reported.
    using Contact = Collision;

    /// The outlines of a board eraser, and of the opponent's last addition.
    static const engine::PhysicsBody::Chain CHALK_ERASER_1, CHALK_ERASER_3;

    static FirstGameLayer* create() { return engine::create<FirstGameLayer>(); }
    FirstGameLayer() : MiniGame(Sound::BGM_MINI_GAME_1, ConditionType::PADDLE_GAME_WON) {}
    bool init();
    void localize();

    void update(float seconds) override;
    void touch(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void onContactBegin(const engine::Contact& contact) override;
    void onContactPostSolve(const engine::Contact& contact) override;

private:
    void setupObejct(Node* node, Masks masks);
    engine::PhysicsBody::Outline outlineOf(const Node& node, uint32_t category) const;
    void startAnimation() override;
    void finishTutorial() override;
    void setup();

    /// Puts the ball back on the paddle.
    void reset();
    void shoot();
    bool steersPaddle(Vec2 point) const;
    /// Sends the opponent to the ball's half of the field, a little late.
    void move();
    void powerUp();
    void clearAnimation();

    Node* ball = nullptr;
    Node* enemy = nullptr;
    Text* message = nullptr;
    /// How often the opponent has been beaten.
    int stage = 0;
    /// How long the ball has been all but still.
    float slowTime = 0;
    float rallyTime = 0;
    /// During the swing and after a goal, the ball is neither of these.
    bool isOnPaddle = false;
    bool launched = false;
    bool cleared = false;
};
