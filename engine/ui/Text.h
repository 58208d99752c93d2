#pragma once

#include "engine/resources/Font.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A label in the node's colour, as large as its text unless it is given an area.
class Text : public Widget {
public:
    explicit Text(std::string text = "", Font font = {});

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const Font& font() const { return font_; }
    /// Where a short line stands: 0 on the left, 0.5 in the middle, 1 on the right.
    void setAlignment(float alignment) { alignment_ = alignment; }
    /// Wraps lines at the area's width, and starts at its top. A height of 0 follows the text.
    void setArea(Size area);

protected:
    void paint(DisplayList& list, const DrawState& state) const override;

private:
    void layOut();

    std::string text_;
    Font font_;
    float alignment_ = 0;
    Size area_;
    std::vector<std::shared_ptr<Texture>> lines_;
};

/// Cuts at line feeds and, given a width, wherever a line would overrun it: after a space if it can.
std::vector<std::u32string> breakLines(std::u32string_view text, const Font& font, float width = 0);

}  // namespace engine
