/*
 * Shows a modal message in a window of its own and runs an event loop until the player dismisses
 * it. The message is first split into lines that carry their font and colour; the window is sized
 * from their measurements, and drawing steps through the same lines with the same heights. SDL's
 * video must already be running. If it is not, or the window or its renderer cannot be made, the
 * caller gets false and can tell the player in another way.
 */
#include "engine/desktop/MessageWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/desktop/Quitting.h"
#include "engine/desktop/Sdl.h"
#include "engine/desktop/Window.h"
#include "engine/resources/Font.h"

namespace engine {
namespace {

// The colours of the game's message frame: a wooden edge around a paper card, and a green button.
constexpr SDL_Color WOOD = {0xc2, 0x8d, 0x55, 255};
constexpr SDL_Color WOOD_LINE = {0xef, 0xc7, 0x8e, 255};
constexpr SDL_Color PAPER = {0xff, 0xfa, 0xf0, 255};
constexpr SDL_Color PAPER_SHADE = {0xe3, 0xd6, 0xbb, 255};
constexpr SDL_Color INK = {0x3b, 0x2a, 0x20, 255};
constexpr SDL_Color BROWN = {0x7d, 0x54, 0x33, 255};
constexpr SDL_Color GREEN = {0x4d, 0x94, 0x64, 255};
constexpr SDL_Color GREEN_SHADE = {0x3a, 0x6e, 0x4b, 255};

constexpr Font HEADING{22, true};
constexpr Font BODY{17};
constexpr Font BUTTON_TITLE{20, true};
constexpr Font BUTTON_ENGLISH{14};
constexpr int WIDEST_TEXT = 560;
constexpr int NARROWEST_TEXT = 360;
constexpr int EDGE = 10;
constexpr int MARGIN = 26;
constexpr int BUTTON_WIDTH = 150;
constexpr int BUTTON_HEIGHT = 56;
constexpr int CORNER = 14;

struct Line {
    std::string text;
    // Points at one of the constants above, which outlive every line.
    const Font* font;
    SDL_Color colour;
};

/// Breaks at spaces where there are any, and else between any two letters, as Chinese does.
std::vector<std::string> wrapped(const std::string& paragraph, const Font& font) {
    std::vector<std::string> lines;
    std::u32string rest = utf8::decode(paragraph), line;
    while (font.width(rest) > WIDEST_TEXT) {
        // One letter is taken even if it alone is too wide, so that each pass shortens `rest`.
        size_t fits = 1;
        while (fits < rest.size() && font.width(std::u32string_view(rest).substr(0, fits + 1)) <= WIDEST_TEXT)
            ++fits;
        // The search starts one past the last letter that fits, so a word that exactly fills the
        // line stays whole. A space at the very front is passed over, as breaking there would give
        // an empty line.
        const size_t space = rest.rfind(U' ', fits);
        const size_t end = space != rest.npos && space > 0 ? space : fits;
        lines.push_back(utf8::encode(rest.substr(0, end)));
        // The space at the break is dropped. If three letters of "ab cd" fit, the line is "ab" and
        // "cd" remains.
        rest.erase(0, rest[end] == U' ' ? end + 1 : end);
    }
    // Pushed even when empty, so a blank line in the message keeps its height.
    lines.push_back(utf8::encode(rest));
    return lines;
}

std::vector<Line> layOut(const std::string& message) {
    std::vector<Line> lines;
    size_t start = 0;
    // The first paragraph is the heading, however many lines it wraps to. "Hi\nyou" starts
    // paragraphs at 0 and 3, and the next start, 7, lies past the size of 6 and ends the loop.
    for (bool isFirst = true; start <= message.size(); isFirst = false) {
        const size_t end = std::min(message.find('\n', start), message.size());
        const Font& font = isFirst ? HEADING : BODY;
        for (std::string& text : wrapped(message.substr(start, end - start), font))
            lines.push_back({std::move(text), &font, isFirst ? INK : BROWN});
        start = end + 1;
    }
    while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
    return lines;
}

void setColour(SDL_Renderer* renderer, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
}

void fillRounded(SDL_Renderer* renderer, SDL_Rect rect, SDL_Color colour) {
    setColour(renderer, colour);
    for (int row = 0; row < rect.h; ++row) {
        // How far this row reaches into a rounded end: CORNER at the first and last row, 0 between
        // the corners. The circle then gives the inset: 14 pixels at row 0, 2 at row 7 and none
        // from row 14 on.
        const int fromCorner = std::max({0, CORNER - row, row - (rect.h - 1 - CORNER)});
        const float across = CORNER - std::sqrt(float(CORNER * CORNER - fromCorner * fromCorner));
        const int inset = fromCorner ? int(std::lround(across)) : 0;
        // SDL draws both end points, hence the 1 taken off on the right.
        SDL_RenderDrawLine(renderer, rect.x + inset, rect.y + row, rect.x + rect.w - 1 - inset, rect.y + row);
    }
}

/// Returns the width and height drawn.
SDL_Point drawText(SDL_Renderer* renderer, const std::string& text, const Font& font, SDL_Color colour,
                   int centreX, int y) {
    const Bitmap bitmap = font.render(text);
    if (bitmap.pixels.empty()) return {0, int(font.lineHeight())};
    const SdlPtr<SDL_Texture> texture(SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
    if (!texture) return {0, int(font.lineHeight())};
    // The last argument is the length of a row in bytes, at four bytes a pixel.
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // This multiplies the bitmap's own colours, so white letters come out in exactly this colour.
    SDL_SetTextureColorMod(texture.get(), colour.r, colour.g, colour.b);
    const SDL_Rect place{centreX - bitmap.width / 2, y, bitmap.width, bitmap.height};
    SDL_RenderCopy(renderer, texture.get(), nullptr, &place);
    return {bitmap.width, bitmap.height};
}

void drawTick(SDL_Renderer* renderer, int x, int y) {
    setColour(renderer, PAPER);
    // Five copies, each one pixel below the last, make the thin lines a thick stroke.
    for (int thickness = -2; thickness <= 2; ++thickness) {
        SDL_RenderDrawLine(renderer, x - 9, y + thickness, x - 3, y + 6 + thickness);
        SDL_RenderDrawLine(renderer, x - 3, y + 6 + thickness, x + 9, y - 7 + thickness);
    }
}

// To be used in order: construct it, ask `isOpen`, and only then wait, since drawing needs the
// renderer.
class MessageWindow {
public:
    MessageWindow(const std::string& message, const std::string& title) : lines_(layOut(message)) {
        int textWidth = NARROWEST_TEXT, textHeight = 0;
        for (const Line& line : lines_) {
            textWidth = std::max(textWidth, int(line.font->width(utf8::decode(line.text))));
            textHeight += int(line.font->lineHeight());
        }
        width_ = textWidth + 2 * (EDGE + MARGIN);
        // The three margins lie above the text, between text and button, and below the button.
        // Text 100 high gives a window of 254, with the text ending at 136 and the button starting
        // at 162.
        height_ = textHeight + BUTTON_HEIGHT + 2 * EDGE + 3 * MARGIN;
        button_ = {(width_ - BUTTON_WIDTH) / 2, height_ - EDGE - MARGIN - BUTTON_HEIGHT, BUTTON_WIDTH,
                   BUTTON_HEIGHT};
        window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                                       height_, SDL_WINDOW_SHOWN));
        // Without a window the renderer stays null, which is what `isOpen` looks at.
        if (window_) renderer_ = createRenderer(window_.get());
    }

    bool isOpen() const { return renderer_ != nullptr; }

    void waitUntilDismissed() {
        // The first picture must not wait for an event to arrive.
        draw();
        for (bool isDismissed = false; !isDismissed && !isQuitAsked();) {
            SDL_Event event;
            // The wait gives up after 100 milliseconds, so that `isQuitAsked` is looked at even
            // when no event comes.
            if (!SDL_WaitEventTimeout(&event, WAKE_TO_LOOK_FOR_SIGNALS)) continue;
            isDismissed = dismisses(event);
            // Uncovering or restoring the window may have lost its contents, so it is painted
            // again.
            if (event.type == SDL_WINDOWEVENT) draw();
        }
    }

private:
    static constexpr int WAKE_TO_LOOK_FOR_SIGNALS = 100;

    bool dismisses(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_QUIT: return true;
            // While another window is open, closing this one brings no SDL_QUIT, so its own close
            // event has to count.
            case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
            case SDL_KEYDOWN: {
                const SDL_Keycode key = event.key.keysym.sym;
                return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
            }
            // Only the place of release matters: letting go outside the button keeps the message
            // open.
            case SDL_MOUSEBUTTONUP: {
                const SDL_Point point{event.button.x, event.button.y};
                return event.button.button == SDL_BUTTON_LEFT && SDL_PointInRect(&point, &button_);
            }
        }
        return false;
    }

    void draw() {
        SDL_Renderer* renderer = renderer_.get();
        setColour(renderer, WOOD);
        SDL_RenderClear(renderer);
        setColour(renderer, WOOD_LINE);
        SDL_RenderDrawLine(renderer, CORNER, 3, width_ - CORNER, 3);
        // The card covers all but the top four rows of its shade. The button below does the
        // reverse and leaves its shade showing at the bottom.
        fillRounded(renderer, {EDGE, EDGE, width_ - 2 * EDGE, height_ - 2 * EDGE}, PAPER_SHADE);
        fillRounded(renderer, {EDGE, EDGE + 4, width_ - 2 * EDGE, height_ - 2 * EDGE - 4}, PAPER);

        int y = EDGE + MARGIN;
        for (const Line& line : lines_) {
            drawText(renderer, line.text, *line.font, line.colour, width_ / 2, y);
            // Moves on by the line height, as the constructor counted it, and not by the height
            // drawn; otherwise the text could run into the button.
            y += int(line.font->lineHeight());
        }

        fillRounded(renderer, {button_.x, button_.y + 4, button_.w, button_.h - 4}, GREEN_SHADE);
        fillRounded(renderer, {button_.x, button_.y, button_.w, button_.h - 4}, GREEN);
        // Right of the middle, to leave room for the tick.
        const int captionX = button_.x + button_.w / 2 + 16;
        drawTick(renderer, button_.x + 40, button_.y + button_.h / 2 - 2);
        drawText(renderer, "好", BUTTON_TITLE, PAPER, captionX, button_.y + 4);
        drawText(renderer, "OK", BUTTON_ENGLISH, PAPER, captionX, button_.y + 30);
        SDL_RenderPresent(renderer);
    }

    std::vector<Line> lines_;
    int width_ = 0, height_ = 0;
    SDL_Rect button_{};
    SdlPtr<SDL_Window> window_;
    // Declared after the window, so that it is destroyed before the window it draws to.
    SdlPtr<SDL_Renderer> renderer_;
};

}  // namespace

bool showMessageWindow(const std::string& message, const std::string& title) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    MessageWindow window(message, title);
    if (!window.isOpen()) return false;
    window.waitUntilDismissed();
    return true;
}

}  // namespace engine
