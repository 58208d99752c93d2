#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/resources/Bitmap.h"

namespace engine {

/// A picture that knows how to make its pixels. It makes them only when they are wanted, so a hidden
/// node costs no memory and the renderer is free to forget what it has not drawn for a while.
class Texture {
public:
    /// A source that may run on any thread lets the pixels be made ahead of time, on a loading thread.
    explicit Texture(std::function<Bitmap()> source, bool runsAnywhere = false)
        : source_(std::move(source)), runsAnywhere_(runsAnywhere) {}

    Size size();
    /// Hands the pixels over to the renderer.
    Bitmap take();
    /// Sets the pixels up to be made ahead of time, and returns the work that makes them, for any thread.
    /// Whichever thread wants them first makes them, and any other waits for it. Nothing, if they are
    /// made already, or only the main thread may make them.
    std::function<void()> makeAhead();
    /// The pixels are made, or being made, and not handed over yet.
    bool isPrepared() const { return making_ || ready_; }
    /// Another thread is making the pixels, or is yet to start on them: taking them now would wait.
    bool isBeingMade() const;

private:
    struct Making;

    Bitmap make();

    std::function<Bitmap()> source_;
    bool runsAnywhere_;
    std::shared_ptr<Making> making_;
    std::optional<Bitmap> ready_;
    std::optional<Size> size_;
};

}  // namespace engine
