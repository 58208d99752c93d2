/*
 * Keeps actions and timers as shared jobs in two lists and advances both each frame. A job ends by
 * being marked as stopped, by its handle, its node or its own finish, and is erased only after the
 * pass, so indices hold while callbacks run.
 */
#include "engine/actions/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

class Tick final : public Step {
public:
    Tick(float interval, std::function<void(float)> tick) : interval_(interval), tick_(std::move(tick)) {}

    std::optional<double> advance(Job&, double seconds) override {
        waited_ += seconds;
        // Passes on all the time waited and carries nothing over: at an interval of 0.1 s, frames
        // of 0.04 s tick on the third with 0.12.
        if (waited_ >= interval_) tick_(std::exchange(waited_, 0));
        return std::nullopt;
    }

private:
    float interval_;
    std::function<void(float)> tick_;
    float waited_ = 0;
};

void advanceAll(std::vector<std::shared_ptr<Job>>& jobs, float seconds) {
    // By index and only up to today's end: callbacks append, and what they start begins next frame.
    for (size_t i = 0, count = jobs.size(); i < count; ++i) {
        Job& job = *jobs[i];
        if (job.stopped || (job.node && !job.node->isOnStage())) continue;
        // Held across the action, since a step such as removeSelf can take the node away midway.
        const Lineage held(job.node);
        if (job.action->advance(job, seconds)) job.stopped = true;
    }
    std::erase_if(jobs, [](const auto& job) { return job->stopped; });
}

}  // namespace

std::shared_ptr<Job> Scheduler::start(Node& node, Action action) {
    return actions_.emplace_back(new Job{&node, std::move(action)});
}

Timer Scheduler::every(float interval, std::function<void(float)> tick, Node* owner) {
    Timer timer;
    timer.job_ = timers_.emplace_back(new Job{owner, std::make_unique<Tick>(interval, std::move(tick))});
    return timer;
}

void Scheduler::advance(float seconds) {
    advanceAll(actions_, seconds);
    // Counted after the actions have run, so a timer started by one of them advances in this same
    // frame.
    advanceAll(timers_, seconds);
}

void Scheduler::clear() {
    actions_.clear();
    timers_.clear();
}

}  // namespace engine
