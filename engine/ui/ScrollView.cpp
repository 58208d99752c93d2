#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Layer.h"

namespace engine {
namespace {

constexpr float TAP_SLACK = 12;
constexpr Color BAR_COLOR{0, 0, 0, 90};

}  // namespace

bool ScrollView::wasDragged() const {
    return dragged_ > TAP_SLACK;
}

void ScrollView::adjust(DrawState& state) const {
    const Rect window = state.toCanvas(Rect{{}, size()});
    state.clip = window.intersected(state.clip.value_or(window));
}

void ScrollView::follow(Phase phase, const Touch& touch) {
    if (phase == Phase::Began) dragged_ = 0;
    if (phase == Phase::Moved) {
        dragged_ += std::abs(touch.delta().y);
        scrollBy(touch.delta().y);
    } else if (bar_) {
        bar_->removeFromParent();
    }
}

void ScrollView::scrollBy(float distance) {
    if (bar_) bar_->removeFromParent();
    float below = 0;
    for (const Node* entry : children()) below = std::max(below, -entry->boundsInParent().origin.y);
    const float range = scrolled_ + below;
    if (range <= 0) return;

    distance = std::clamp(distance, -scrolled_, below);
    scrolled_ += distance;
    for (Node* entry : children()) entry->setY(entry->position().y + distance);

    const float height = size().height;
    const float length = height * height / (height + range);
    bar_ = make<ColorLayer>(BAR_COLOR);
    bar_->setSize({barWidth_, length});
    bar_->setPosition({size().width - barWidth_, (height - length) * (1 - scrolled_ / range)});
    addChild(bar_);
}

}  // namespace engine
