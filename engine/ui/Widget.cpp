#include "engine/ui/Widget.h"

#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

/// The widget under a finger, and that finger.
struct {
    Weak<Widget> widget;
    int touchId = 0;
} held;

ScrollView* scrollViewAround(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) return view;
    }
    return nullptr;
}

}  // namespace

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        if (isHeld()) held.widget = nullptr;
        return removeListener(std::exchange(listener_, nullptr));
    }
    listener_ = make<TouchListener>();
    listener_->swallows = true;
    listener_->onBegan = [this](const Touch& touch) { return press(touch); };
    listener_->onMoved = [this](const Touch& touch) { drag(touch); };
    listener_->onEnded = [this](const Touch& touch) { lift(touch, isHitBy(touch.location)); };
    listener_->onCancelled = [this](const Touch& touch) { lift(touch, false); };
    addListener(listener_);
}

void Widget::onTap(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](Phase phase) {
        if (phase == Phase::Ended) handler();
    });
}

bool Widget::isHitBy(Vec2 location) const {
    if (!isShown() || !touchArea().contains(toCanvas().inverse()(location))) return false;
    const ScrollView* view = scrollViewAround(*this);
    return !view || view->isHitBy(location);
}

bool Widget::isHeld() const {
    return held.widget == this;
}

bool Widget::press(const Touch& touch) {
    if (!isHitBy(touch.location)) return false;
    const bool isSecondFinger = held.widget && held.widget->isOnStage() && held.touchId != touch.id;
    if (isSecondFinger) return true;
    held = {this, touch.id};
    report(Phase::Began, touch);
    return true;
}

void Widget::drag(const Touch& touch) {
    if (isHeld() && held.touchId == touch.id) report(Phase::Moved, touch);
}

void Widget::lift(const Touch& touch, bool isTap) {
    if (!isHeld() || held.touchId != touch.id) return;
    held.widget = nullptr;
    const ScrollView* view = scrollViewAround(*this);
    report(isTap && !(view && view->wasDragged()) ? Phase::Ended : Phase::Cancelled, touch);
}

void Widget::report(Phase phase, const Touch& touch) {
    follow(phase, touch);
    if (Widget* view = scrollViewAround(*this)) view->follow(phase, touch);
    // A copy, because the handler may replace itself.
    if (const auto handler = handler_) handler(phase);
}

}  // namespace engine
