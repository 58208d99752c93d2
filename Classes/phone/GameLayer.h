#pragma once

#include "framework/ObjectLayer.h"

class MiniGame;

namespace engine {
struct Contact;
}

/// The view that holds one of the phone's games, and passes on to it what reaches the top view.
class GameLayer : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "GameLayer.csb";
    /// The games' numbers, which travel as item types.
    static constexpr ItemType PADDLE_GAME{1};
    static constexpr ItemType TRAMPOLINE_GAME{2};

    static GameLayer* createWithItemType(ItemType number) {
        return engine::createWith<GameLayer>(&GameLayer::initWithItemType, number);
    }
    bool initWithItemType(ItemType number);

    void touch(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void onContactBegin(const engine::Contact& contact);
    void onContactSolve(const engine::Contact& contact);
    void close(Callback done) override;

private:
    MiniGame* hostedGame = nullptr;
};
