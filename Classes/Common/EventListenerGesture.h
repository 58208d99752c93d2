#pragma once

#include "engine/actions/Scheduler.h"
#include "engine/input/TouchListener.h"

/// Turns one touch into a tap, a long tap or a swipe.
class EventListenerGesture : public engine::TouchListener {
public:
    enum class SwipeDirection { UP = 1, DOWN, LEFT, RIGHT };

    /// These two are given the touch's last movement.
    std::function<void(engine::Vec2)> onTap, onLongTapEnded;
    /// Is given the touch's place.
    std::function<void(engine::Vec2)> onLongTapBegan;
    std::function<void(SwipeDirection)> onSwipe;

    static EventListenerGesture* create() { return engine::create<EventListenerGesture>(); }
    bool init();
    /// A new listener with the same callbacks and thresholds.
    EventListenerGesture* clone() const;
    bool checkAvailable() const override;

    void setLongTapThreshouldSeconds(const float& seconds);
    void setSwipeThreshouldDistance(const float& distance);

private:
    enum class Gesture { UNDECIDED, LONG_TAP, SWIPE };

    bool begin(const engine::Touch& touch);
    void move(const engine::Touch& touch);
    void end(const engine::Touch& touch);
    void reset();
    void _updateInTouch(float seconds);

    float longTapSeconds = 0.1f;
    float swipeDistance = 10;
    double startTime = 0;
    engine::Vec2 startPosition, currentPosition;
    Gesture gesture = Gesture::UNDECIDED;
    bool touching = false;
    engine::Timer poll;
};
