#pragma once

#include "Common/Prelude.h"

namespace Vesk {

/// The content of one of the game's scenes. An `Interface` can feed it the places of all touches.
class Scene : public engine::Layer {
public:
    virtual void touch(Vec2) {}
    virtual void touchMoved(Vec2) {}
    virtual void touchEnded(Vec2) {}
    virtual void touchCancelled(Vec2) {}
};

}  // namespace Vesk
