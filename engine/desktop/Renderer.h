#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/desktop/StrokeSheet.h"
#include "engine/resources/Bitmap.h"

namespace engine {

/// Keeps a picture of the canvas up to date, redrawing only the part of it that has changed.
class Renderer {
public:
    /// What the last update cost, for those who measure frames.
    struct Work {
        double milliseconds = 0;
        /// Of those: the display list, with the pictures that come in set going; its comparison with the
        /// last, which asks for their sizes; and waiting for their pixels as they are uploaded.
        double listing = 0, comparing = 0, waiting = 0;
        int uploads = 0;
        size_t uploadedPixels = 0;
        float redrawnShare = 0;
    };

    Renderer(SDL_Renderer* renderer, Size canvas);

    /// Draws the stage; false if it looks as it did last time.
    bool update();
    SDL_Texture* canvas() const { return canvas_.get(); }
    Bitmap capture();
    const Work& lastWork() const { return work_; }

private:
    struct Uploaded {
        SdlPtr<SDL_Texture> texture;
        size_t bytes = 0;
        bool opaque = false;
        uint64_t lastDrawn = 0;
    };

    /// Has the pictures of those shapes that lie in the area made ahead, all at once, unless they are
    /// uploaded already.
    void prepare(std::span<const Shape> shapes, const Rect& area,
                 const std::function<bool(const Shape&)>& isWanted = {});
    Rect damage() const;
    void redraw(Rect area);
    void fill(const Shape& shape);
    void blit(const Shape& shape, SDL_Texture* texture, bool opaque);
    Uploaded& upload(const std::shared_ptr<Texture>& texture);
    void forgetUnusedTextures();
    SDL_Rect toPixels(const Rect& rect) const;

    SDL_Renderer* renderer_;
    Rect whole_;
    SdlPtr<SDL_Texture> canvas_;
    DisplayList shown_, next_;
    /// What the next scene will show, while a transition brings it in.
    DisplayList coming_;
    uint64_t frame_ = 0;
    std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> uploaded_;
    std::optional<StrokeSheet> strokes_;
    Work work_;
};

}  // namespace engine
