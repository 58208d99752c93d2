#pragma once

namespace engine {

/// Bits per pixel of the drawing surface.
struct SurfaceFormat {
    int red, green, blue, alpha, depth, stencil;
};

/// What the engine starts, suspends and resumes.
class Application {
public:
    virtual ~Application() = default;

    virtual SurfaceFormat surfaceFormat() const = 0;
    /// Sets up the canvas and shows the first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

}  // namespace engine
