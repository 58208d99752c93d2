#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/SoundOutput.h"

namespace engine {

class Mixer;

/// Sound through the machine's device, or silence without one. Calls only leave a request for a thread
/// that opens the device and decodes, so no frame waits for either.
///
/// SDL must not start or stop on two threads at once: open the window before the first call, and destroy
/// the speaker before the window.
class Speaker final : public SoundOutput {
public:
    void preload(const std::string& path) override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void playEffect(const std::string& path) override;
    void setEffectsVolume(float volume) override;

    void setSuspended(bool suspended) override;

    std::vector<std::string> takeDamaged() override;

private:
    using Request = std::function<void(Mixer&)>;

    void ask(Request request);
    std::vector<Request> awaitRequests(std::stop_token stop);
    void serve(std::stop_token stop);

    // Pieces of music are numbered as they are asked for, so that the end of one is not taken for the next's.
    int lastAsked_ = 0;
    int lastStarted_ = 0;  // The thread's own.
    std::atomic<int> lastEnded_ = 0;
    bool musicWanted_ = false;
    bool musicPaused_ = false;

    std::mutex mutex_;
    std::condition_variable_any requested_;
    std::vector<Request> requests_;
    std::vector<std::string> damaged_;
    std::jthread thread_;  // Last, so that it is joined while the rest still stands.
};

}  // namespace engine
