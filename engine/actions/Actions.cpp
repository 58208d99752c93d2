/*
 * Builds timelines as trees of steps that the scheduler advances once a frame. Each step is given
 * the seconds at hand and answers with nothing while it is unfinished, or with the seconds left
 * over, which its parent passes on to what follows. In this way a chain keeps time whatever the
 * frame rate. Steps hold their own progress and reset it on finishing, which is what lets Repeat
 * run them again.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Twelve frames of 1/60 s must count as 0.2 s, however the two are rounded.
constexpr double TOLERANCE = 1e-5;

using Leftover = std::optional<double>;

float eased(float progress, float rate) {
    if (progress < 0.5f) return std::pow(2 * progress, rate) / 2;
    return 1 - std::pow(2 - 2 * progress, rate) / 2;
}

class Instant final : public Step {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    Leftover advance(Job& job, double seconds) override {
        effect_(*job.node);
        // An effect takes no time, so the whole of it goes to the next step.
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

class Sequence final : public Step {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    // Goes through as many steps as the time allows. With 0.6 s at hand, delay(0.5) leaves 0.1 s
    // for the step after it. An unfinished step keeps its place in next_ for the coming frame.
    Leftover advance(Job& job, double seconds) override {
        for (; next_ < steps_.size(); ++next_) {
            const Leftover left = steps_[next_]->advance(job, seconds);
            // A step may stop its own job, for example by removing the node. The node may not be
            // used after that, so no later step runs.
            if (!left || job.stopped) return std::nullopt;
            seconds = *left;
        }
        next_ = 0;
        return seconds;
    }

private:
    std::vector<Action> steps_;
    size_t next_ = 0;
};

class Together final : public Step {
public:
    explicit Together(std::vector<Action> steps) : steps_(std::move(steps)), finished_(steps_.size()) {}

    // Gives every unfinished step the same seconds. The time left over is that of the step which
    // finishes last: if two end in this frame with 0.3 s and 0.1 s to spare, 0.1 s is returned. An
    // empty list returns all of it.
    Leftover advance(Job& job, double seconds) override {
        double unused = seconds;
        for (size_t i = 0; i < steps_.size() && !job.stopped; ++i) {
            // A step that ended in an earlier frame would start afresh if it were advanced again.
            if (finished_[i]) continue;
            const Leftover left = steps_[i]->advance(job, seconds);
            finished_[i] = left.has_value();
            unused = std::min(unused, left.value_or(0));
        }
        if (std::count(finished_.begin(), finished_.end(), false) > 0) return std::nullopt;
        // All are true here, so flipping them makes every step ready for another run.
        finished_.flip();
        return unused;
    }

private:
    std::vector<Action> steps_;
    std::vector<bool> finished_;
};

class Repeat final : public Step {
public:
    Repeat(std::optional<int> times, Action step) : times_(times), step_(std::move(step)) {}

    // One frame can hold several rounds: with 0.25 s, a step of 0.1 s runs twice and is half done
    // with its third. A count of 0 finishes at once and uses no time.
    Leftover advance(Job& job, double seconds) override {
        while (!times_ || done_ < *times_) {
            const Leftover left = step_->advance(job, seconds);
            if (!left || job.stopped) return std::nullopt;
            if (times_) ++done_;
            // An endless repeat of something that takes no time would never let the frame end.
            if (!times_ && *left >= seconds) return std::nullopt;
            seconds = *left;
        }
        done_ = 0;
        return seconds;
    }

private:
    std::optional<int> times_;
    Action step_;
    int done_ = 0;
};

Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

/// Leads the node along `path`, shifted by however far something else has moved it since.
Tween::Apply follow(Node& node, std::function<Vec2(float)> path) {
    // Whatever the node has moved since the last call is added to shift. If the path put it at x =
    // 10 and it now stands at 13, a path value of 20 puts it at 23. A moveTo can therefore end
    // away from its target when something else moves the node.
    return [&node, path, placed = node.position(), shift = Vec2{}](float progress) mutable {
        shift += node.position() - placed;
        placed = path(progress) + shift;
        node.setPosition(placed);
    };
}

Tween::Apply slide(Node& node, Vec2 to) {
    return follow(node, [from = node.position(), to](float progress) { return between(from, to, progress); });
}

Tween::Apply turn(Node& node, float to) {
    return [&node, from = node.rotation(), to](float t) { node.setRotation(std::lerp(from, to, t)); };
}

}  // namespace

Leftover Tween::advance(Job& job, double seconds) {
    // The start values are read on the first advance, not when the action is built, so a tween
    // late in a sequence sees what the earlier steps did.
    if (!apply_) apply_ = begin_(*job.node);
    elapsed_ += seconds;
    // A duration of 0 fails this test and goes straight to the end, so the division below never
    // meets it.
    if (elapsed_ + TOLERANCE < duration_) {
        apply_(eased(elapsed_ / duration_, easeRate_));
        return std::nullopt;
    }
    // Emptying apply_ makes the next run look at the node anew.
    std::exchange(apply_, nullptr)(1);
    // The tolerance can end a tween a hair early, which would make the rest negative without the
    // max.
    return std::max(0.0, std::exchange(elapsed_, 0) - duration_);
}

namespace actions {

Action delay(float seconds) {
    return std::make_unique<Tween>(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> function) {
    return std::make_unique<Instant>([function = std::move(function)](Node&) { function(); });
}

Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action toggleVisibility() {
    return std::make_unique<Instant>([](Node& node) { node.setVisible(!node.isVisible()); });
}

Action removeSelf() {
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

Gradual fadeTo(float seconds, int opacity) {
    return std::make_unique<Tween>(seconds, [opacity](Node& node) {
        // Rounds towards the start, so the final opacity means that the fade has ended.
        return [&node, from = node.opacity(), opacity](float progress) {
            // The cast cuts off the fraction: from 0 to 204, a progress of 0.999 gives 203, and
            // only 1 gives 204.
            node.setOpacity(from + static_cast<int>((opacity - from) * progress));
        };
    });
}

Gradual fadeIn(float seconds) {
    return fadeTo(seconds, OPAQUE);
}

Gradual fadeOut(float seconds) {
    return fadeTo(seconds, TRANSPARENT);
}

Gradual moveTo(float seconds, Vec2 position) {
    return std::make_unique<Tween>(seconds, [position](Node& node) { return slide(node, position); });
}

Gradual moveBy(float seconds, Vec2 distance) {
    // The target is worked out as each run begins, so a repeated moveBy goes on from where the
    // last one ended.
    return std::make_unique<Tween>(seconds,
                                   [=](Node& node) { return slide(node, node.position() + distance); });
}

Gradual bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_unique<Tween>(seconds, [=](Node& node) {
        return follow(node, [=, start = node.position()](float t) {
            const float u = 1 - t;
            // The start counts as zero in the curve, so its own weight is left out. Halfway, the
            // controls weigh 0.375 each and the end 0.125.
            return start + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
        });
    });
}

Gradual scaleTo(float seconds, float scale) {
    return std::make_unique<Tween>(seconds, [scale](Node& node) {
        return [&node, from = node.scale(), scale](float t) {
            node.setScale(between(from, {scale, scale}, t));
        };
    });
}

Gradual rotateTo(float seconds, float degrees) {
    return std::make_unique<Tween>(seconds, [degrees](Node& node) { return turn(node, degrees); });
}

Gradual rotateBy(float seconds, float degrees) {
    return std::make_unique<Tween>(seconds,
                                   [=](Node& node) { return turn(node, node.rotation() + degrees); });
}

Gradual easeInOut(Gradual tween, float rate) {
    tween->setEaseRate(rate);
    return tween;
}

Action sequence(std::vector<Action> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> steps) {
    return std::make_unique<Together>(std::move(steps));
}

Action repeat(int times, Action step) {
    return std::make_unique<Repeat>(times, std::move(step));
}

Action forever(Action step) {
    return std::make_unique<Repeat>(std::nullopt, std::move(step));
}

}  // namespace actions
}  // namespace engine
