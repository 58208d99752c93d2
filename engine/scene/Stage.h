#pragma once

#include <pthread.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

/// Shows one scene at a time and runs its frames.
class Stage {
public:
    /// A longer frame counts as this long, so that a hiccup cannot skip a time window.
    static constexpr float LONGEST_FRAME = 0.1f;

    Stage();

    /// The canvas is always shown whole, at whatever scale fits the window.
    void setCanvas(Size size, std::string windowTitle);
    Size canvas() const { return canvas_; }
    const std::string& windowTitle() const { return windowTitle_; }
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// The first scene is shown at once; a later one when the frame ends.
    void show(Scene* scene) { fadeTo(scene, 0, {}); }
    /// The old scene fades into the colour and the new one out of it. Both run meanwhile.
    void fadeTo(Scene* scene, float seconds, Color through);
    /// The scene on screen.
    Scene* scene() const;
    bool isInTransition() const { return requested_ || transition_; }
    /// The scene that a transition is bringing in, until it is on screen.
    Scene* incoming() const { return scene() == current_ && transition_ ? transition_->next.get() : nullptr; }

    /// While the stage is not animating nothing is drawn, and while it is paused time stands still.
    bool isAnimating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }
    void setPaused(bool paused) { paused_ = paused; }

    /// Runs the task before the next frame, also when not animating. Any thread may post.
    void post(std::function<void()> task);
    /// Runs the task at once on the main thread, and posts it from any other.
    void onMainThread(std::function<void()> task);

    void advance(float seconds);
    void draw(DisplayList& list) const;
    /// Lets go of all scenes.
    void clear();

private:
    struct Transition {
        Ref<Scene> next;
        float duration;
        Color through;
        float elapsed = 0;
    };

    void runPostedTasks();
    void changeScenes();
    void replaceCurrent(Ref<Scene> scene);

    Size canvas_;
    std::string windowTitle_;
    float frameInterval_ = 1.f / 60;
    bool animating_ = true;
    bool paused_ = false;

    Ref<Scene> current_;
    std::optional<Transition> requested_;
    std::optional<Transition> transition_;

    const pthread_t mainThread_;
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

Stage& stage();

}  // namespace engine
