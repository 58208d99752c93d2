/*
 * Turns each sound call into a closure, queued for one worker thread that opens the mixer, runs
 * the closures in order and looks for sounds that have ended. The caller's side keeps its own
 * flags and numbers, so isMusicPlaying() never waits for the device. The mutex guards the two
 * lists that both threads touch, requests and damaged files, while the number of the last piece to
 * end crosses over as an atomic.
 */
#include "engine/desktop/Speaker.h"

#include <SDL.h>

#include <chrono>
#include <utility>

#include "engine/desktop/Mixer.h"

namespace engine {
namespace {

/// How often the thread looks for sounds that have ended.
constexpr std::chrono::milliseconds WATCH_INTERVAL{100};

}  // namespace

void Speaker::preload(const std::string&) {
    // Music is streamed and effects decode in a moment; only the device is worth getting ready.
    ask([](Mixer&) {});
}

void Speaker::playMusic(const std::string& path, bool loop) {
    musicWanted_ = true;
    musicPaused_ = false;
    // The number is taken on the calling thread, so isMusicPlaying() is true at once, before the
    // worker has run the request.
    ask([this, path, loop, number = ++lastAsked_](Mixer& mixer) {
        mixer.playMusic(path, loop);
        lastStarted_ = number;
    });
}

void Speaker::stopMusic() {
    musicWanted_ = false;
    ask(&Mixer::stopMusic);
}

void Speaker::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    ask([paused](Mixer& mixer) { mixer.setMusicPaused(paused); });
}

bool Speaker::isMusicPlaying() const {
    // With pieces 1 and 2 asked for and only 1 ended, this compares 1 with 2 and still answers
    // true.
    return musicWanted_ && !musicPaused_ && lastEnded_ != lastAsked_;
}

void Speaker::setMusicVolume(float volume) {
    ask([volume](Mixer& mixer) { mixer.setMusicVolume(volume); });
}

void Speaker::playEffect(const std::string& path) {
    ask([path](Mixer& mixer) { mixer.playEffect(path); });
}

void Speaker::setEffectsVolume(float volume) {
    ask([volume](Mixer& mixer) { mixer.setEffectsVolume(volume); });
}

void Speaker::setSuspended(bool suspended) {
    ask([suspended](Mixer& mixer) { mixer.setSuspended(suspended); });
}

std::vector<std::string> Speaker::takeDamaged() {
    const std::lock_guard lock(mutex_);
    return std::exchange(damaged_, {});
}

void Speaker::ask(Request request) {
    if (!thread_.joinable()) {
        thread_ = std::jthread([this](std::stop_token stop) {
            serve(stop);
            SDL_TLSCleanup();  // SDL does this only for threads of its own
        });
    }
    const std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
    requested_.notify_one();
}

std::vector<Speaker::Request> Speaker::awaitRequests(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // Wakes for a request, for a stop or after the interval. An empty result is normal and gives
    // serve() its turn to look for ended sounds.
    requested_.wait_for(lock, stop, WATCH_INTERVAL, [this] { return !requests_.empty(); });
    // The list is swapped out under the lock, so the requests themselves run without it and
    // callers can go on queueing.
    return std::exchange(requests_, {});
}

void Speaker::serve(std::stop_token stop) {
    const std::unique_ptr<Mixer> mixer = Mixer::open();
    while (!stop.stop_requested()) {
        const std::vector<Request> requests = awaitRequests(stop);
        // Without a device the requests are dropped, but the loop still empties the queue until it
        // is stopped.
        if (!mixer) continue;
        for (const Request& request : requests) request(*mixer);
        if (auto damaged = mixer->takeDamaged(); !damaged.empty()) {
            const std::lock_guard lock(mutex_);
            damaged_.insert(damaged_.end(), damaged.begin(), damaged.end());
        }
        // Not lastAsked_: a newer piece may still be waiting in the queue, and it has not ended.
        if (!mixer->hasMusic()) lastEnded_ = lastStarted_;
        mixer->releaseLongEffects();
    }
}

}  // namespace engine
