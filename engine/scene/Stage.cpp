#include "engine/scene/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/resources/Files.h"

namespace engine {

Stage::Stage() : mainThread_(pthread_self()) {}

void Stage::setCanvas(Size size, std::string windowTitle) {
    canvas_ = size;
    windowTitle_ = std::move(windowTitle);
}

void Stage::fadeTo(Scene* scene, float seconds, Color through) {
    if (!scene) return;
    requested_ = Transition{scene, seconds, through};
    if (!current_) changeScenes();
}

Scene* Stage::scene() const {
    return transition_ && transition_->elapsed * 2 >= transition_->duration ? transition_->next : current_;
}

void Stage::post(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

void Stage::onMainThread(std::function<void()> task) {
    if (pthread_equal(pthread_self(), mainThread_)) return task();
    post(std::move(task));
}

void Stage::advance(float seconds) {
    // What a frame's timelines and updates change reaches the disk as one change, as a touch's does.
    saves().together([&] {
        runPostedTasks();
        audio().reportDamaged();
        if (animating_ && !paused_) {
            seconds = std::clamp(seconds, 0.f, LONGEST_FRAME);
            scheduler().advance(seconds);
            if (current_) current_->physics().step(seconds);
            if (transition_) transition_->elapsed += seconds;
            changeScenes();
        }
    });
    Object::drainReleasePool();
}

void Stage::runPostedTasks() {
    std::unique_lock lock(mutex_);
    const auto tasks = std::exchange(tasks_, {});
    lock.unlock();
    for (const auto& task : tasks) task();
}

void Stage::changeScenes() {
    if (requested_) {
        // A transition that is cut short keeps whichever of its two scenes is on screen.
        const Ref<Scene> shown = scene();
        const auto overtaken = std::exchange(transition_, std::exchange(requested_, std::nullopt));
        if (overtaken && overtaken->next != shown) overtaken->next->leaveStage();
        if (shown != current_) replaceCurrent(shown);
        transition_->next->enterStage();
    }
    if (transition_ && transition_->elapsed >= transition_->duration) {
        replaceCurrent(std::exchange(transition_, std::nullopt)->next);
    }
}

void Stage::replaceCurrent(Ref<Scene> scene) {
    if (const Ref<Scene> old = std::exchange(current_, std::move(scene))) old->leaveStage();
}

void Stage::draw(DisplayList& list) const {
    list.clear();
    if (scene()) scene()->draw(list, {});
    if (!transition_) return;
    const float cover = 1 - std::abs(2 * transition_->elapsed / transition_->duration - 1);
    list.push_back({{.opacity = cover}, {{}, canvas_}, transition_->through});
}

void Stage::clear() {
    requested_.reset();
    if (const auto cut = std::exchange(transition_, std::nullopt)) cut->next->leaveStage();
    replaceCurrent(nullptr);
}

}  // namespace engine
