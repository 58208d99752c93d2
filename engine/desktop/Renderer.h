#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>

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
        /// last, which asks for their sizes; waiting for their pixels; and uploading them. The rest is
        /// painting, which the renderer may put off until the canvas is let go of.
        double listing = 0, comparing = 0, waiting = 0, uploading = 0;
        int uploads = 0, painted = 0;
        /// The most that the uploaded pictures took at once.
        size_t heldBytes = 0;
        /// Pictures drawn at another size than their own, which the software renderer makes anew each time.
        int stretched = 0;
        size_t uploadedPixels = 0;
        float redrawnShare = 0;
        bool heldBack = false;
    };

    /// In frames, 0.2 s at 60 Hz: a view that opens later than this after the touch would feel slow. After
    /// it the frame waits.
    static constexpr int LONGEST_HOLD = 12;
    /// What a frame uploads at most of the pictures that come in, a band of rows at a time, while it is held
    /// back for the rest; so that the frame that shows them has time left to paint.
    static constexpr size_t UPLOADED_PIXELS_A_FRAME = 640 * 568;

    /// What the pictures uploaded may take at most, but for those that the last frame drew: beyond it, those
    /// drawn longest ago are dropped.
    static constexpr size_t TEXTURE_BUDGET = 32 << 20;

    Renderer(SDL_Renderer* renderer, Size canvas, int longestHold = LONGEST_HOLD,
             size_t budget = TEXTURE_BUDGET);

    /// Draws the stage; false if it looks as it did last time. A frame that brings in pictures which
    /// another thread is still making is held back a while, with the old picture kept, so that no frame
    /// waits for them.
    bool update() { return draw(true); }
    SDL_Texture* canvas() const { return canvas_.get(); }
    /// The stage as it is, with all its pictures.
    Bitmap capture();
    const Work& lastWork() const { return work_; }

private:
    /// A picture at the size that it is drawn, made once it is drawn at that size a second time: the
    /// software renderer would stretch it again in every frame that passes over it, which costs more than
    /// all the rest of a frame.
    struct Stretched {
        SdlPtr<SDL_Texture> texture;
        /// The part of the picture that it holds, and how large it is drawn.
        SDL_Rect source{};
        int width = 0, height = 0;
        uint64_t lastDrawn = 0;
    };

    struct Uploaded {
        SdlPtr<SDL_Texture> texture;
        size_t bytes = 0;
        bool opaque = false;
        uint64_t lastDrawn = 0;
        /// The pixels of a picture uploaded a band of rows at a time, until it is whole.
        Bitmap rest;
        int rowsDone = 0;
        Stretched stretched;

        size_t bytesHeld() const {
            return bytes + (stretched.texture ? size_t(stretched.width) * stretched.height * 4 : 0);
        }
    };

    bool draw(bool mayHoldBack);
    /// Uploads what it can of the pictures that the next frame brings in, and tells whether to wait for
    /// the rest.
    bool holdsBack();
    /// Has the pictures of those shapes that lie in the area made ahead, all at once, unless they are
    /// uploaded already.
    void prepare(std::span<const Shape> shapes, const Rect& area,
                 const std::function<bool(const Shape&)>& isWanted = {});
    Rect damage() const;
    void redraw(Rect area);
    void fill(const Shape& shape);
    /// A see-through rectangle, blended as strips of a picture of its colour: the software renderer blends
    /// a picture three times as fast as it fills a rectangle.
    void shade(const SDL_Rect& box, Color color);
    void blit(const Shape& shape, SDL_Texture* texture, bool opaque, Stretched* stretched = nullptr);
    /// A picture with see-through pixels, faded. The software renderer blends that a pixel at a time, four
    /// times as slowly as a picture that is only see-through or only faded; so what lies under it is set
    /// aside, the picture blended onto that, and the result faded over the canvas, which comes to the same.
    void blendFaded(SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect& target, uint8_t alpha);
    /// Draws on another texture than the canvas, and comes back to the canvas as it was.
    void drawOn(SDL_Texture* target, const std::function<void()>& draw);
    /// The picture's part already stretched to that size, or null the first time that it is drawn so.
    SDL_Texture* stretchedCopy(SDL_Texture* texture, bool opaque, const SDL_Rect& source,
                               const SDL_Rect& target, Stretched& stretched);
    /// At most that many pixels of it this time, unless it is a single row.
    Uploaded& upload(const std::shared_ptr<Texture>& texture, size_t& room);
    Uploaded& upload(const std::shared_ptr<Texture>& texture) {
        size_t all = SIZE_MAX;
        return upload(texture, all);
    }
    void forgetUnusedTextures();
    /// Drops the pictures drawn longest ago, but none that the last frame drew, until they fit the budget.
    void keepWithinBudget();
    size_t heldBytes() const;
    /// The pixels made ahead for pictures that went before they were shown would stay in memory for good.
    void forgetUnwantedPixels();
    SDL_Rect toPixels(const Rect& rect) const;

    SDL_Renderer* renderer_;
    Rect whole_;
    SdlPtr<SDL_Texture> canvas_;
    DisplayList shown_, next_;
    /// What the next scene will show, while a transition brings it in.
    DisplayList coming_;
    uint64_t frame_ = 0;
    const int longestHold_;
    const size_t budget_;
    int framesHeld_ = 0;
    std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> uploaded_;
    std::set<std::weak_ptr<Texture>, std::owner_less<>> prepared_;
    std::optional<StrokeSheet> strokes_;
    SdlPtr<SDL_Texture> shadeStrip_;
    /// Where a faded picture is blended before it is faded over the canvas.
    SdlPtr<SDL_Texture> aside_;
    std::optional<Color> shadeStripColor_;
    Work work_;
};

}  // namespace engine
