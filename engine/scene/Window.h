#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows itself and its children only inside its own area, as a frame shows what moves behind it.
class Window : public Sprite {
protected:
    void adjust(DrawState& state) const override {
        const Rect area = state.toCanvas(Rect{{}, size()});
        state.clip = area.intersected(state.clip.value_or(area));
    }
};

}  // namespace engine
