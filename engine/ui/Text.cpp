#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Stage.h"

namespace engine {

std::vector<std::u32string> breakLines(std::u32string_view text, const Font& font, float width) {
    std::vector<std::u32string> lines(1);
    for (const char32_t code : text) {
        if (code == U'\n') {
            lines.emplace_back();
            continue;
        }
        std::u32string& line = lines.back();
        line += code;
        if (width <= 0 || line.size() == 1 || code == U' ' || font.width(line) <= width) continue;

        const size_t space = line.rfind(U' ');
        const size_t cut = space == line.npos ? line.size() - 1 : space + 1;
        std::u32string rest = line.substr(cut);
        line.resize(cut);
        lines.push_back(std::move(rest));
    }
    return lines;
}

Text::Text(std::string text, Font font) : text_(std::move(text)), font_(font) {
    layOut();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Text::setArea(Size area) {
    area_ = area;
    layOut();
}

void Text::layOut() {
    lines_.clear();
    float widest = 0;
    for (const std::u32string& line : breakLines(utf8::decode(text_), font_, area_.width)) {
        widest = std::max(widest, font_.width(line));
        lines_.push_back(
            std::make_shared<Texture>([font = font_, line] { return font.render(utf8::encode(line)); }));
    }
    setSize({area_.width > 0 ? area_.width : widest,
             area_.height > 0 ? area_.height : lines_.size() * font_.lineHeight()});
}

void Text::paint(DisplayList& list, const DrawState& state) const {
    const float lineHeight = font_.lineHeight();
    Rect row{{0, size().height}, {size().width, lineHeight}};
    for (const auto& line : lines_) {
        row.origin.y -= lineHeight;
        // Lines off the canvas are not even rendered, which is most of a long page.
        if (state.toCanvas(row).intersected({{}, stage().canvas()}).empty()) continue;
        const Size glyphs = line->size();
        const Vec2 inset{(size().width - glyphs.width) * alignment_, (lineHeight - glyphs.height) / 2};
        if (glyphs.width > 0) list.push_back({state, {row.origin + inset, glyphs}, color(), line});
    }
}

}  // namespace engine
