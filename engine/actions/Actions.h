#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;
struct Job;

/// Something that happens to a node over time. Having finished, it is ready to run again.
class Step {
public:
    virtual ~Step() = default;
    /// Once it has finished, returns the seconds that it did not need.
    virtual std::optional<double> advance(Job& job, double seconds) = 0;
};

using Action = std::unique_ptr<Step>;

/// Changes a node by degrees, and always ends with a progress of exactly 1.
class Tween final : public Step {
public:
    using Apply = std::function<void(float progress)>;
    /// Looks at the node as the tween begins.
    using Begin = std::function<Apply(Node&)>;

    Tween(float seconds, Begin begin) : duration_(seconds), begin_(std::move(begin)) {}
    void setEaseRate(float rate) { easeRate_ = rate; }
    std::optional<double> advance(Job& job, double seconds) override;

private:
    float duration_;
    Begin begin_;
    Apply apply_;
    float easeRate_ = 1;
    double elapsed_ = 0;
};

/// The words that timelines are written in: `node->run(sequence(fadeIn(1), delay(0.5), call(done)))`.
namespace actions {

using Gradual = std::unique_ptr<Tween>;

Action delay(float seconds);
Action call(std::function<void()> function);
/// A delay and then a call.
Action after(float seconds, std::function<void()> function);
Action toggleVisibility();
Action removeSelf();

/// Fades start from the opacity that the node has by then.
Gradual fadeTo(float seconds, int opacity);
Gradual fadeIn(float seconds);
Gradual fadeOut(float seconds);
/// Moves add up with whatever else moves the node meanwhile.
Gradual moveTo(float seconds, Vec2 position);
Gradual moveBy(float seconds, Vec2 distance);
/// A cubic curve, all of whose points are relative to where the node stands.
Gradual bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
Gradual scaleTo(float seconds, float scale);
/// Clockwise, and the long way round: 720 is two whole turns.
Gradual rotateTo(float seconds, float degrees);
Gradual rotateBy(float seconds, float degrees);
Gradual easeInOut(Gradual tween, float rate = 2);

Action sequence(std::vector<Action> steps);
/// Runs all at once, and ends with the longest.
Action together(std::vector<Action> steps);
Action repeat(int times, Action step);
Action forever(Action step);

template <class... Steps>
std::vector<Action> listOf(Steps... steps) {
    std::vector<Action> list;
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <class... Steps>
Action sequence(std::unique_ptr<Steps>... steps) {
    return sequence(listOf(std::move(steps)...));
}

template <class... Steps>
Action together(std::unique_ptr<Steps>... steps) {
    return together(listOf(std::move(steps)...));
}

}  // namespace actions
}  // namespace engine
