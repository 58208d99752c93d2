#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the canvas's size.
class Layer : public Node {
public:
    Layer();

protected:
    /// Adds a listener that calls the four handlers below, whether or not the layer is visible.
    TouchListener* listenToTouches();
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
};

/// A layer filled with one colour. Its opacity is that of the fill, and is not passed on to its children.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color = Color::CLEAR);
    void setFill(Color color);

protected:
    void paint(DisplayList& list, const DrawState& state) const override;
};

}  // namespace engine
