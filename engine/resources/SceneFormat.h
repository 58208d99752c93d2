#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// One node of a scene file, as the scene compiler writes it and the loader reads it.
struct NodeRecord {
    enum class Kind : uint8_t { Paint, Image, Button, Text, Bar, Slider, Scroll, Opening };

    Kind kind = Kind::Image;
    std::string name;
    std::optional<int> tag;
    Vec2 position;
    Vec2 anchor;
    Size size;
    float scale = 1;
    uint8_t opacity = 255;
    bool visible = true;
    bool touchable = false;
    bool cascades = true;

    /// The node's own picture, if any, and where it lies in the node.
    std::string image;
    Rect imageRect;

    std::string text;
    uint8_t fontSize = 0;
    bool bold = false;
    Color color;

    std::vector<NodeRecord> children;
};

std::string encodeScene(const NodeRecord& root);
/// Nothing, unless every byte of the file is sound.
std::optional<NodeRecord> decodeScene(std::string_view bytes);

}  // namespace engine
