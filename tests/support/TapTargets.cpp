/*
 * Looks for widgets that are hard to tap by working out who would keep a touch at the centre of
 * each. inspect runs over the recipients on stage, cuts each widget to the part in sight, and adds
 * paths and faults to sets, so that repeated calls gather without duplicates.
 */
#include "tests/support/TapTargets.h"

#include "Common/BaseLayer.h"
#include "engine/input/Touches.h"
#include "framework/GameScene.h"

namespace {

using Recipients = std::vector<engine::Touches::Recipient>;

constexpr float FINGERTIP = 72;

const Node& sceneRootOf(const Node& node) {
    return node.name().ends_with(".csb") || !node.parent() ? node : sceneRootOf(*node.parent());
}

std::string pathOf(const Node& node) {
    return &node == &sceneRootOf(node) ? node.name() : pathOf(*node.parent()) + "/" + node.name();
}

/// What reaches under the header or the footer is out of sight.
Rect areaInSight(const Node& widget) {
    const Node* views = GameScene::current() ? GameScene::current()->getLayer() : nullptr;
    const Node* above = &widget;
    while (above && above != views) above = above->parent();
    // A widget outside the views, or with no GameScene running, is cut by the canvas alone.
    return widget.boundsOnCanvas().intersected(above ? views->boundsOnCanvas() : Rect{{}, CANVAS});
}

/// Who would keep a touch there, without sending one.
const Node* takerAt(Vec2 point, const Recipients& recipients) {
    for (const auto& [node, listener] : recipients) {
        // A listener that does not swallow lets the touch go on, so the first swallowing one that
        // is hit wins.
        if (!listener->swallows) continue;
        const auto* widget = dynamic_cast<const Widget*>(node.get());
        if (widget ? widget->isHitBy(point) : node->boundsInParent().contains(point)) return node;
    }
    return nullptr;
}

}  // namespace

void TapTargets::inspect() {
    const Recipients recipients = engine::Touches::recipients();
    for (const auto& recipient : recipients) {
        const auto* widget = dynamic_cast<const Widget*>(recipient.node.get());
        if (!widget || !widget->hasHandler() || !widget->isShown()) continue;
        const Rect box = areaInSight(*widget);
        const Node* taker = takerAt(box.centre(), recipients);
        // A taker under another scene root counts as a pop-up. With the same root, or with no
        // taker at all, the widget is still judged.
        const bool isUnderPopUp = taker && &sceneRootOf(*taker) != &sceneRootOf(*widget);
        if (isUnderPopUp) continue;

        const std::string path = pathOf(*widget);
        seen_.insert(path);
        // Half a point is let pass: 71.6 is enough, while 71.4 is reported, as 71.
        if (std::min(box.size.width, box.size.height) < FINGERTIP - 0.5f) {
            faults_.insert(path + " is " + std::to_string(int(box.size.width)) + " x " +
                           std::to_string(int(box.size.height)));
        }
        // A whole page answers wherever nothing stands on it.
        const bool isPage = box.size.width >= VIEW.width && box.size.height >= VIEW.height;
        if (taker != widget && !isPage)
            faults_.insert(path + " loses its centre to " + (taker ? pathOf(*taker) : "nothing"));
    }
}
