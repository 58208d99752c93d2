/*
 * Covers a node with one colour and animates a round hole in it: an inverted clip draws the cover
 * only outside the polygon, whose scale runs between 0, shut, and 1, clear of the canvas.
 */
#include "Manager/Animator.h"

#include <cmath>

#include "Common/BaseLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Stage.h"

namespace {

constexpr Color COVER{24, 59, 53, 255};
constexpr int CORNERS = 50;
constexpr double RADIUS = 700;  // more than half the canvas's diagonal

std::vector<Vec2> circle() {
    std::vector<Vec2> corners;
    for (int i = 0; i < CORNERS; ++i) {
        // Multiplying first spreads the rounding: corner 5 lies at 1800 / 50 = 36 degrees, where
        // five steps of a truncated 7 would give 35 and leave a wide gap at the end.
        const int degrees = i * 360 / CORNERS;
        const double angle = degrees * (3.14 / 180);
        corners.push_back({float(RADIUS * std::cos(angle)), float(RADIUS * std::sin(angle))});
    }
    return corners;
}

}  // namespace

void Animator::clipping(bool opens, bool pauses, float seconds, Node* target) {
    auto* hole = engine::make<engine::DrawNode>();
    hole->drawPolygon(circle());
    hole->setPosition(engine::stage().canvas().centre());
    hole->setScale(opens ? 0 : 1);

    auto* iris = engine::make<engine::InvertedClip>(hole);
    iris->addChild(BaseLayer::create(COVER));
    target->addChild(iris);

    if (!opens) return hole->run(scaleTo(seconds, 0));
    hole->run(sequence(delay(pauses ? seconds + 1 : 0), scaleTo(seconds, 1),
                       call([iris] { iris->removeFromParent(); })));
}
