/*
 * Follows a single touch from begin() to end() and lets the first gesture that qualifies win.
 * move() can settle it as a swipe, and a timer started in begin() can settle it as a long tap;
 * `gesture` records the choice and shuts out the other. If it is still undecided when the touch
 * ends, it was a tap. reset() makes the listener ready for the next touch, after an end or a
 * cancellation.
 */
#include "Common/EventListenerGesture.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

using engine::Touch;

namespace {

constexpr float POLL_SECONDS = 0.05f;

void setIfPositive(float& threshold, float value, const char* setter, const char* complaint) {
    if (value > 0) {
        threshold = value;
    } else {
        engine::log::warning("%s : %s", setter, complaint);
    }
}

}  // namespace

bool EventListenerGesture::init() {
    onBegan = [this](const Touch& touch) { return begin(touch); };
    onMoved = [this](const Touch& touch) { move(touch); };
    onEnded = [this](const Touch& touch) { end(touch); };
    onCancelled = [this](const Touch&) { reset(); };
    return true;
}

// Copies the settings but not a touch in progress, so the copy starts idle.
EventListenerGesture* EventListenerGesture::clone() const {
    EventListenerGesture* copy = create();
    if (!copy) return nullptr;
    copy->onTap = onTap;
    copy->onLongTapBegan = onLongTapBegan;
    copy->onLongTapEnded = onLongTapEnded;
    copy->onSwipe = onSwipe;
    copy->longTapSeconds = longTapSeconds;
    copy->swipeDistance = swipeDistance;
    return copy;
}

bool EventListenerGesture::checkAvailable() const {
    // init() sets `onBegan`, so an empty one means that the listener was not initialised.
    if (!onBegan) engine::log::error("Invalid EventListenerGesture!");
    return static_cast<bool>(onBegan);
}

void EventListenerGesture::setLongTapThreshouldSeconds(const float& seconds) {
    setIfPositive(longTapSeconds, seconds, __func__,
                  "EventListenerGesture::LongTapThreshouldTime can set over 0.0f!");
}

void EventListenerGesture::setSwipeThreshouldDistance(const float& distance) {
    setIfPositive(swipeDistance, distance, __func__,
                  "EventListenerGesture::setSwipeThreshouldDistance can set over 0.0f!");
}

bool EventListenerGesture::begin(const Touch& touch) {
    // While one touch is being followed, a second is refused and leaves the first one's state
    // alone.
    if (std::exchange(touching, true)) return false;
    startTime = engine::device().now();
    startPosition = currentPosition = touch.location;
    poll = engine::scheduler().every(POLL_SECONDS, [this](float seconds) { _updateInTouch(seconds); });
    return true;
}

void EventListenerGesture::move(const Touch& touch) {
    if (gesture != Gesture::UNDECIDED) return;
    currentPosition = touch.location;
    const engine::Vec2 way = currentPosition - startPosition;
    // Fractions are cut off before the comparison, so with a threshold of 10 a move of 10.9 is not
    // yet a swipe, but 11 is.
    const float across = std::abs(std::trunc(way.x)), along = std::abs(std::trunc(way.y));
    if (std::max(across, along) <= swipeDistance) return;

    gesture = Gesture::SWIPE;
    using enum SwipeDirection;
    // The longer axis decides, and a tie counts as horizontal: (-12, 12) is LEFT. A positive y is
    // UP.
    if (onSwipe) onSwipe(across >= along ? (way.x < 0 ? LEFT : RIGHT) : (way.y < 0 ? DOWN : UP));
}

void EventListenerGesture::_updateInTouch(float) {
    if (gesture != Gesture::UNDECIDED) return poll.stop();
    // Checked only at each poll, so a long tap is reported at the first poll after the threshold
    // has passed.
    if (engine::device().now() - startTime <= longTapSeconds) return;
    gesture = Gesture::LONG_TAP;
    const engine::Ref<EventListenerGesture> held = this;  // the callback may remove the listener
    if (onLongTapBegan) onLongTapBegan(currentPosition);
}

void EventListenerGesture::end(const Touch& touch) {
    // A callback may drop the last other reference, and reset() still has to run on this object.
    const engine::Ref<EventListenerGesture> held = this;
    if (gesture == Gesture::UNDECIDED && onTap) onTap(touch.delta());
    if (gesture == Gesture::LONG_TAP && onLongTapEnded) onLongTapEnded(touch.delta());
    reset();
}

void EventListenerGesture::reset() {
    poll.stop();
    gesture = Gesture::UNDECIDED;
    touching = false;
}
