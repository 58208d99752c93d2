#pragma once

#include "Common/BaseLayer.h"

/// A pop-up that invites the player to follow the game's messaging account.
class LineAt final : public BaseLayer {
public:
    static constexpr auto LAYER_NAME = "LineAt.csb";

    static LineAt* create() { return engine::create<LineAt>(); }
    bool init();

    /// Lays the pop-up over the current scene.
    void show();
    /// Pops the frame up, or away and the layer with it.
    void runAnimation(bool open);

private:
    Node* frame = nullptr;
    Widget* closeButton = nullptr;
};
