#pragma once

#include <string>
#include <string_view>

#include "engine/resources/Bitmap.h"

namespace engine {

/// The one typeface, at some size and weight.
struct Font {
    static constexpr float LINE_SPACING = 1.25f;

    int size = 24;
    bool bold = false;

    float lineHeight() const { return size * LINE_SPACING; }
    float width(std::u32string_view line) const;
    /// One line in white.
    Bitmap render(const std::string& line) const;
};

}  // namespace engine
