#pragma once

#include "framework/ObjectLayer.h"

/// An arcade machine's screen for the two games' titles. Nothing opens it, and it loads no scene.
class GameMachineLayer final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "GameMachineLayer.csb";

    static GameMachineLayer* create() { return engine::create<GameMachineLayer>(); }
    bool init() { return ObjectLayer::init({{}, VIEW}); }
    /// Puts the English titles on both games and on the menu. Without those nodes, it does nothing.
    void localize();

private:
    Node* firstGame = nullptr;
    Node* secondGame = nullptr;
    Node* menu = nullptr;
};
