#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// One finger, in canvas coordinates.
struct Touch {
    int id = 0;
    Vec2 location{};
    Vec2 previous{};

    Vec2 delta() const { return location - previous; }
};

/// Hears of touches one at a time, while the node that holds it is on stage.
class TouchListener : public Object {
public:
    /// Returns whether it claims the touch; only then does it hear how the touch goes on.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved, onEnded, onCancelled;
    /// A touch that it claims goes no further.
    bool swallows = false;

    /// Asked when a node takes the listener.
    virtual bool checkAvailable() const { return static_cast<bool>(onBegan); }
};

}  // namespace engine
