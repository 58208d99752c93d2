#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/resources/Bitmap.h"

namespace engine {

/// A picture that knows how to make its pixels. It makes them only when they are wanted, so a hidden
/// node costs no memory and the renderer is free to forget what it has not drawn for a while.
class Texture {
public:
    /// A source that may run on any thread lets the pixels be made ahead of time, on a loading thread. The
    /// pixels of a picture file are to come from the file that it names.
    explicit Texture(std::function<Bitmap()> source, bool runsAnywhere = false, std::string file = {})
        : source_(std::move(source)), runsAnywhere_(runsAnywhere), file_(std::move(file)) {}
    /// The picture of a file that is missing, which is known to be broken from the start.
    static std::shared_ptr<Texture> missing(std::string file);

    /// Empty for pixels that no file holds.
    const std::string& file() const { return file_; }

    Size size();
    /// Hands the pixels over to the renderer.
    Bitmap take();
    /// Sets the pixels up to be made ahead of time, and returns the work that makes them, for any thread.
    /// Whichever thread wants them first makes them, and any other waits for it. Nothing, if they are
    /// made already, or only the main thread may make them.
    std::function<void()> makeAhead();
    /// The pixels are made, or being made, and not handed over yet.
    bool isPrepared() const { return making_ || ready_; }
    /// A picture file that is known to give no pixels: missing, or found damaged once its pixels were made.
    /// It never waits for pixels that are still being made.
    bool isBroken();
    /// Another thread is making the pixels, or is yet to start on them: taking them now would wait.
    bool isBeingMade() const;

private:
    struct Making;

    Bitmap make();

    std::function<Bitmap()> source_;
    bool runsAnywhere_;
    std::string file_;
    std::shared_ptr<Making> making_;
    std::optional<Bitmap> ready_;
    std::optional<Size> size_;
};

}  // namespace engine
