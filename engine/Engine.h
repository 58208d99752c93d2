#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Device;
class Host;
class SoundOutput;

/// Owns the services behind `stage()`, `files()`, `audio()` and their like. One exists at a time. Its end
/// waits for the calls from outside that are inside it.
class Engine {
public:
    struct Setup {
        /// The search paths start from here.
        std::string resourceRoot;
        std::string writableDirectory;
        Device& device;
        Host& host;
        SoundOutput& sound;
        /// So that no frame waits for the disk; see `SaveFolder`.
        bool savesInBackground = false;
    };

    explicit Engine(const Setup& setup);
    ~Engine();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

/// For a call from outside the game, on any thread: does the work if an engine runs, and answers false
/// without doing it if none does.
bool whileRunning(const std::function<void()>& work);

}  // namespace engine
