#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// An image cut in thirds both ways and stretched to a size: its corners stay as they are, its edges grow
/// in length only, and its middle fills the rest.
class NineSlice : public Sprite {
public:
    NineSlice(const std::string& file, Size size);
};

}  // namespace engine
