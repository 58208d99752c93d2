#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows itself and its children only inside its own area, as an opening in a wall shows what moves behind
/// it.
class Opening : public Sprite {
protected:
    void adjust(DrawState& state) const override {
        const Rect area = state.toCanvas(Rect{{}, size()});
        state.clip = area.intersected(state.clip.value_or(area));
    }
};

}  // namespace engine
