/*
 * Music and effects play at the given factor times the player's setting in percent. Delays and
 * fade steps are actions run through SceneManager, so without a current scene they are dropped.
 */
#include "Manager/SoundManager.h"

#include "Common/Prelude.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "engine/audio/Audio.h"

using engine::audio;

namespace {

constexpr int FADE_STEPS = 10;

void runLater(float seconds, Callback step) {
    SceneManager::getInstance()->runOnScene(after(seconds, std::move(step)));
}

}  // namespace

bool SoundManager::init() {
    for (const char* file : {Sound::BGM_STAGE_CLEAR, Sound::BGM_GAME, Sound::BGM_TITLE})
        audio().preload(file);
    return true;
}

void SoundManager::play(const char* file, float factor) {
    // Kept even if music is already playing and this call starts nothing.
    defaultBgmVolume = factor;
    if (audio().isMusicPlaying()) return;
    // A factor of 0.25 and a setting of 80 give a volume of 0.2.
    audio().setMusicVolume(factor * DataManager::getInstance()->getBgmVolume() / 100);
    // Compares addresses, not text: the two tunes are recognised only if the caller passes these
    // very constants.
    audio().playMusic(file, file != Sound::BGM_STAGE_CLEAR && file != Sound::BGM_TITLE);
}

void SoundManager::pauseMusic() {
    audio().pauseMusic();
}

void SoundManager::resumptionMusci() {
    audio().resumeMusic();
}

void SoundManager::stopMusic(float seconds) {
    const float step = audio().musicVolume() / FADE_STEPS;
    for (int i = 0; i < FADE_STEPS; ++i) {
        // Over one second the steps fall at 0, 0.1 and so on to 0.9, so the music has stopped
        // before changeBackGroundMusic starts the next at 1.
        runLater(seconds * i / FADE_STEPS, [step, i] {
            audio().setMusicVolume(audio().musicVolume() - step);
            engine::log::debug("%f", audio().musicVolume());
            if (i == FADE_STEPS - 1) audio().stopMusic();
        });
    }
}

void SoundManager::changeBackGroundMusic(const char* file, float factor) {
    stopMusic();
    defaultBgmVolume = factor;
    // If an overtaken change still started its music, it could slip into the gap and keep this one out.
    runLater(1, [this, file, factor, change = ++musicChanges] {
        if (change == musicChanges) play(file, factor);
    });
}

void SoundManager::soundEffect(const char* file, float factor) {
    audio().setEffectsVolume(factor * DataManager::getInstance()->getSeVolume() / 100);
    audio().playEffect(file);
}

void SoundManager::soundEffect(const char* file, float factor, float delay) {
    runLater(delay, [this, file, factor] { soundEffect(file, factor); });
}
