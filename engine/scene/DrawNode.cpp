/*
 * Turns strokes and a convex polygon into shapes, the polygon as a canvas-sized fill cut by a
 * stencil, and lets InvertedClip use such a polygon to cut away the inside instead.
 */
#include "engine/scene/DrawNode.h"

#include "engine/scene/Stage.h"

namespace engine {

std::vector<Vec2> DrawNode::polygonOnCanvas() const {
    const Affine placed = toCanvas();
    std::vector<Vec2> corners;
    for (const Vec2 corner : polygon_) corners.push_back(placed(corner));
    return corners;
}

void DrawNode::paint(DisplayList& list, const DrawState& state) const {
    for (const Stroke& stroke : strokes_) list.push_back({state, stroke.bounds(), color(), nullptr, stroke});
    if (polygon_.empty()) return;
    // The corners are in canvas coordinates already, so the node's transform is left out; it would
    // move the fill a second time.
    const DrawState inside{.opacity = state.opacity, .clip = state.clip, .stencil = {polygonOnCanvas()}};
    list.push_back({inside, {{}, stage().canvas()}, color()});
}

InvertedClip::InvertedClip(DrawNode* stencil) : stencil_(stencil) {
    // A hidden child: it moves with the clip and runs its actions, but is not drawn.
    stencil->setVisible(false);
    addChild(stencil);
}

void InvertedClip::adjust(DrawState& state) const {
    state.stencil = {stencil_->polygonOnCanvas(), true};
}

}  // namespace engine
