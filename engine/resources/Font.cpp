/*
 * Measures and draws single lines of text through SDL_ttf. Width and drawing both fetch their face
 * from one cache keyed by size and weight, so a line is measured with the face that draws it.
 * Where the face cannot be opened, the width is 0 and the drawing is an empty bitmap.
 */
#include "engine/resources/Font.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/resources/Surface.h"

namespace engine {
namespace {

TTF_Font* face(const Font& font) {
    // Never destroyed: the faces are wanted until the process ends.
    static auto& faces = *new std::map<std::pair<int, bool>, TTF_Font*>;
    const auto [entry, isNew] = faces.try_emplace({font.size, font.bold});
    TTF_Font*& opened = entry->second;
    // A face that failed to open stays in the map as null, so later calls return null at once,
    // without a new try or a second log line.
    if (!isNew) return opened;

    if (TTF_WasInit() || TTF_Init() == 0) opened = TTF_OpenFont(ENGINE_FONT_FILE, font.size);
    if (!opened) {
        log::error("cannot open the font %s: %s", ENGINE_FONT_FILE, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(opened, 0);  // so that a line is as wide as its letters together
    TTF_SetFontStyle(opened, font.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    return opened;
}

}  // namespace

float Font::width(std::u32string_view line) const {
    TTF_Font* opened = face(*this);
    int total = 0;
    for (const char32_t code : line) {
        int advance = 0;
        if (opened) TTF_GlyphMetrics32(opened, code, nullptr, nullptr, nullptr, nullptr, &advance);
        total += advance;
    }
    return total;
}

Bitmap Font::render(const std::string& line) const {
    TTF_Font* opened = face(*this);
    return opened ? adoptSurface(TTF_RenderUTF8_Blended(opened, line.c_str(), {255, 255, 255, 255}))
                  : Bitmap{};
}

}  // namespace engine
