#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A window on children that reach below it; a list view is one whose children are its entries. Dragging
/// the view, or a widget in it, scrolls.
class ScrollView : public Widget {
public:
    void setScrollBarWidth(float width) { barWidth_ = width; }
    /// Whether the last touch moved far enough to be a scroll and no tap.
    bool wasDragged() const;

protected:
    void adjust(DrawState& state) const override;
    void follow(Phase phase, const Touch& touch) override;

private:
    void scrollBy(float distance);

    float scrolled_ = 0;
    float dragged_ = 0;
    float barWidth_ = 8;
    Weak<Node> bar_;
};

}  // namespace engine
