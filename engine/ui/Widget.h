#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture or an area that can take touches. It takes none while it or a parent is hidden, but does at
/// opacity 0. Only one widget is held at a time, so two fingers cannot do two things at once.
class Widget : public Sprite {
public:
    /// A release outside the widget, or after it was hidden, is `Cancelled`.
    enum class Phase { Began, Moved, Ended, Cancelled };

    using Sprite::Sprite;

    bool isTouchEnabled() const { return listener_; }
    void setTouchEnabled(bool enabled);
    /// A widget has one handler; this replaces it.
    void onTouch(std::function<void(Phase)> handler) { handler_ = std::move(handler); }
    /// A handler that only hears `Ended`.
    void onTap(std::function<void()> handler);
    bool hasHandler() const { return static_cast<bool>(handler_); }

    /// Whether a finger at that point of the canvas would be on the widget.
    bool isHitBy(Vec2 location) const;

protected:
    bool isHeld() const;
    /// In the widget's own coordinates.
    virtual Rect touchArea() const { return {{}, size()}; }
    /// Tells a subclass about a touch before the handler hears of it.
    virtual void follow(Phase, const Touch&) {}

private:
    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void lift(const Touch& touch, bool isTap);
    void report(Phase phase, const Touch& touch);

    TouchListener* listener_ = nullptr;
    std::function<void(Phase)> handler_;
};

}  // namespace engine
