#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Pixels as 0xAARRGGBB with straight alpha, top row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels{};
    bool opaque = false;

    /// Reads a PNG or JPEG, on any thread. A damaged one is logged and comes back empty.
    static Bitmap decode(const std::string& path);

    bool writePng(const std::string& path) const;
};

}  // namespace engine
