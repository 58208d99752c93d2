#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A widget that darkens while it is held. Its title is its text child "title".
class Button : public Widget {
public:
    Button() { setTouchEnabled(true); }
    /// An image menu item: a button that is just its picture.
    explicit Button(const std::string& file) : Button() { setImage(file); }

    std::string title();
    void setTitle(const std::string& title);

protected:
    void adjust(DrawState& state) const override;
};

}  // namespace engine
