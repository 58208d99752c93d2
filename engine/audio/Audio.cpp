/*
 * Turns bare sound names into paths and hands them to the sound output. A name for which no path
 * is found plays nothing.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <filesystem>

#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"

namespace engine {

void Audio::preload(const std::string& name) {
    // With the next frame, so that a launch may ask before it has set its search paths.
    stage().post([this, name] {
        if (const auto path = files().require(name)) output_.preload(*path);
    });
}

void Audio::playMusic(const std::string& name, bool loop) {
    if (const auto path = files().require(name)) output_.playMusic(*path, loop);
}

void Audio::setMusicVolume(float volume) {
    // The clamped value is what musicVolume() reports, so setting 1.5 reads back as 1.
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    output_.setMusicVolume(musicVolume_);
}

void Audio::playEffect(const std::string& name) {
    if (const auto path = files().require(name)) output_.playEffect(*path);
}

void Audio::setEffectsVolume(float volume) {
    output_.setEffectsVolume(std::clamp(volume, 0.f, 1.f));
}

void Audio::reportDamaged() {
    // The output knows sounds by full path, so the directory is cut off to get back to the bare
    // name.
    for (const std::string& path : output_.takeDamaged())
        files().reportBroken(std::filesystem::path(path).filename());
}

}  // namespace engine
