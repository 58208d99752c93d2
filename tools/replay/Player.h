#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/Engine.h"
#include "engine/desktop/Camera.h"
#include "engine/platform/Simulated.h"
#include "engine/scene/Node.h"
#include "platform/DesktopActivity.h"

/// Plays the real game without a window, at 60 simulated frames a second, through touches, keys and the
/// application's handlers alone. A process can hold only one, once: the game's managers outlive it.
///
/// A target is `X,Y` on the canvas; `item:ID`, the slot that holds an item; or `Scene:a/b`, the node at
/// that path in the newest "Scene.csb" on stage. One that does not exist throws `Player::Error`.
class Player {
public:
    struct Error : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// The desktop's activity, which also remembers its calls as `describe` writes them.
    struct Activity final : DesktopActivity {
        std::vector<std::string> calls;
        /// If there is one, it answers in the desktop's place.
        engine::Host* relay = nullptr;
        bool call(const Method& method, const std::vector<Argument>& arguments) override;
    };

    static constexpr float FRAME = 1.f / 60;

    /// Launches the game, unless it refuses to start. Without a speaker, its sound goes to `sound`. Unless
    /// it saves in the background, as the game that ships does, each save is on the disk at once.
    explicit Player(const std::string& saveDirectory, uint32_t seed = 1,
                    engine::SoundOutput* speaker = nullptr, bool savesInBackground = false);

    void frame(float seconds = FRAME);
    void wait(float seconds);
    /// Down, and up one frame later.
    void tap(const std::string& target);
    void down(engine::Vec2 point);
    void move(engine::Vec2 point);
    void up();
    /// Types into the open edit box, and ends the editing.
    void type(const std::string& text);
    engine::Application& application() { return game_; }
    void background() { game_.enterBackground(); }
    void foreground() { game_.enterForeground(); }

    /// The class of the top view, or of the scene outside the play scene.
    std::string top() const;
    /// Null for a node that is not on stage.
    engine::Node* find(const std::string& target) const;
    engine::Node& node(const std::string& target) const;
    engine::Vec2 point(const std::string& target) const;
    engine::Bitmap shoot();

    /// Lets a frame's time pass. A window can take this over, and draw the frame as well.
    std::function<void(float seconds)> runFrame;
    /// Called after every frame.
    std::function<void()> afterFrame;
    /// Called whenever the finger is about to go down.
    std::function<void()> beforeTouch;

    engine::SimulatedDevice device;
    engine::SimulatedSound sound;
    Activity activity;
    bool hasStarted = false;

private:
    engine::Engine engine_;
    GameApplication game_;
    std::optional<engine::Camera> camera_;
    engine::Vec2 finger_;
};
