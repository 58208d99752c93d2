/*
 * Sizes a layer to the canvas, routes a listener's callbacks to the layer's virtual handlers, and
 * paints a colour over its whole area.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setSize(stage().canvas());
}

TouchListener* Layer::listenToTouches() {
    auto* listener = make<TouchListener>();
    listener->onBegan = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->onEnded = [this](const Touch& touch) { onTouchEnded(touch); };
    listener->onCancelled = [this](const Touch& touch) { onTouchCancelled(touch); };
    addListener(listener);
    return listener;
}

ColorLayer::ColorLayer(Color color) {
    // draw() then starts the children at opacity 1, so they show even over a clear fill.
    setCascadesOpacity(false);
    setFill(color);
}

// setColor() keeps the old alpha, so the fill's own has to be set separately.
void ColorLayer::setFill(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::paint(DisplayList& list, const DrawState& state) const {
    list.push_back({state, {{}, size()}, color()});
}

}  // namespace engine
