#pragma once

#include <string>

#include "engine/audio/SoundOutput.h"

namespace engine {

/// Music and effects by bare file name. Volumes are held to 0 to 1.
class Audio {
public:
    explicit Audio(SoundOutput& output) : output_(output) {}

    void preload(const std::string& name);

    void playMusic(const std::string& name, bool loop);
    void stopMusic() { output_.stopMusic(); }
    void pauseMusic() { output_.setMusicPaused(true); }
    void resumeMusic() { output_.setMusicPaused(false); }
    bool isMusicPlaying() const { return output_.isMusicPlaying(); }
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);

    void playEffect(const std::string& name);
    void setEffectsVolume(float volume);

    /// Reports each sound file that the output has found damaged as a broken file of the game. The frame
    /// calls it, on the main thread.
    void reportDamaged();

private:
    SoundOutput& output_;
    float musicVolume_ = 1;
};

Audio& audio();

}  // namespace engine
