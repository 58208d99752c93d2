#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"

namespace engine {

/// An action under way. Its node stops it before going, so `node` is valid for as long as it is not stopped.
struct Job {
    Node* node;
    Action action;
    bool stopped = false;
};

/// A repeating call, which ends with its handle.
class Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&& other) noexcept {
        stop();
        job_ = std::move(other.job_);
        return *this;
    }
    ~Timer() { stop(); }

    bool isRunning() const { return job_ && !job_->stopped; }
    void stop() {
        if (job_) std::exchange(job_, nullptr)->stopped = true;
    }

private:
    friend class Scheduler;
    std::shared_ptr<Job> job_;
};

/// Runs each frame's actions and then its timers, both in the order in which they were started. What
/// belongs to a node waits while that node is off stage.
class Scheduler {
public:
    std::shared_ptr<Job> start(Node& node, Action action);
    /// Calls `tick` with the seconds since its last call; an interval of 0 is every frame. The timer of an
    /// `owner` must be a member of it.
    [[nodiscard]] Timer every(float interval, std::function<void(float)> tick, Node* owner = nullptr);

    void advance(float seconds);
    void clear();

private:
    std::vector<std::shared_ptr<Job>> actions_;
    std::vector<std::shared_ptr<Job>> timers_;
};

Scheduler& scheduler();

}  // namespace engine
