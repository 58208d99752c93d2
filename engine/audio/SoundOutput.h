#pragma once

#include <string>
#include <vector>

namespace engine {

/// Where sound goes: one music channel, and effects that each keep the effects volume they started at.
/// Volumes run from 0 to 1, and paths name files that exist.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// A hint that the file will be played.
    virtual void preload(const std::string& path) = 0;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    /// True from `playMusic` until the music ends or is stopped, and false while it is paused.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(const std::string& path) = 0;
    /// For the effects played after it: those still sounding keep theirs.
    virtual void setEffectsVolume(float volume) = 0;

    /// Holds all sound while the application is in the background.
    virtual void setSuspended(bool suspended) = 0;

    /// The files found damaged since the last call, each once. An output that decodes nothing finds none.
    virtual std::vector<std::string> takeDamaged() { return {}; }
};

}  // namespace engine
