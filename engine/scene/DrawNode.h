#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Lines, dots and one convex polygon, drawn in the node's colour.
class DrawNode : public Node {
public:
    void drawSegment(Vec2 from, Vec2 to, float radius) { strokes_.push_back({from, to, radius}); }
    void drawDot(Vec2 centre, float radius) { drawSegment(centre, centre, radius); }
    void drawPolygon(std::vector<Vec2> corners) { polygon_ = std::move(corners); }
    std::vector<Vec2> polygonOnCanvas() const;

protected:
    void paint(DisplayList& list, const DrawState& state) const override;

private:
    std::vector<Stroke> strokes_;
    std::vector<Vec2> polygon_;
};

/// Shows the colour layers in it only outside the polygon of its stencil.
class InvertedClip : public Node {
public:
    explicit InvertedClip(DrawNode* stencil);

protected:
    void adjust(DrawState& state) const override;

private:
    Ref<DrawNode> stencil_;
};

}  // namespace engine
