#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Limiter.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

/// The open sound device. Any call may block, so `Speaker` keeps it on a thread of its own.
/// A damaged file is logged the first time it is played. However many sounds play at once, none clips.
class Mixer {
public:
    /// Nothing, and a warning, if there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    /// Streams an MP3 file.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    /// Paused music counts.
    bool hasMusic() const;
    void setMusicVolume(float volume);

    /// At the effects volume of the moment, to its end.
    void playEffect(const std::string& path);
    /// For the effects played after it.
    void setEffectsVolume(float volume);
    /// Frees the long effects that have ended. Short ones stay decoded, to sound at once the next time.
    void releaseLongEffects();

    void setSuspended(bool suspended);

    /// The files found damaged since the last call.
    std::vector<std::string> takeDamaged() { return std::exchange(newlyDamaged_, {}); }

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const;
        void operator()(_Mix_Music* music) const;
    };

    Mixer();
    void reportDamaged(const std::string& path);
    void holdOrResumeMusic();

    std::unique_ptr<_Mix_Music, Free> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;
    std::set<std::string> damaged_;
    std::vector<std::string> newlyDamaged_;
    Limiter limiter_;  // The device's own thread runs it on everything mixed.
    float effectsVolume_ = 1;
    bool musicPaused_ = false;
    bool suspended_ = false;
};

}  // namespace engine
