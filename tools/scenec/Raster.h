#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace scenec {

/// Rendered pixels (premultiplied 0xAARRGGBB) and the whole-numbered box of the drawing that they show.
struct Raster {
    engine::Rect box;
    std::vector<uint32_t> pixels;

    static Raster render(const std::string& svg, const engine::Rect& box);
    /// Without its transparent border. Going by alpha, because librsvg's own boxes are wrong for a group
    /// that holds transformed groups.
    Raster cropped() const;
    /// As JPEG or PNG, by the file's ending.
    void save(const std::filesystem::path& file) const;
};

}  // namespace scenec
