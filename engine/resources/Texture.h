#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/resources/Bitmap.h"

namespace engine {

/// A picture that knows how to make its pixels. It makes them only when they are wanted, so a hidden
/// node costs no memory and the renderer is free to forget what it has not drawn for a while.
class Texture {
public:
    explicit Texture(std::function<Bitmap()> source) : source_(std::move(source)) {}

    Size size();
    /// Hands the pixels over to the renderer.
    Bitmap take();
    /// Pixels made ahead of time; ignored if the texture has been needed since.
    void offer(Bitmap bitmap);

private:
    std::function<Bitmap()> source_;
    std::optional<Bitmap> ready_;
    std::optional<Size> size_;
};

}  // namespace engine
