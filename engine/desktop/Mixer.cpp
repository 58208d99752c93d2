#include "engine/desktop/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "engine/audio/Aac.h"
#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"
#include "engine/resources/Files.h"

namespace engine {
namespace {

/// The files' own rate. Music resampled inside the mixer would click where it loops.
constexpr int RATE = 44100;
/// Sounds add up in floating point, where they may go past full scale until the limiter brings them back.
constexpr SDL_AudioFormat FORMAT = AUDIO_F32SYS;
using Sample = float;
constexpr int CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;
constexpr int EFFECT_VOICES = 16;
constexpr int ALL_VOICES = -1;
constexpr int NO_VOICE = -1;
constexpr int FOREVER = -1;
constexpr Uint32 LONG_EFFECT_BYTES = 3 * RATE * CHANNELS * sizeof(Sample) / 2;

int mixerVolume(float volume) {
    // Rounded up, so that only zero is silent.
    return static_cast<int>(std::ceil(volume * MIX_MAX_VOLUME));
}

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// ALSA writes a page of complaints to standard error on a machine without a sound card.
void hushAlsa() {
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
        reinterpret_cast<int (*)(decltype(&ignoreComplaint))>(setHandler)(ignoreComplaint);
    }
}

Mix_Chunk* loadAac(const std::string& path) {
    const std::string file = readFile(path).value_or("");
    const auto wave = decodeAac({reinterpret_cast<const uint8_t*>(file.data()), file.size()});
    SDL_AudioCVT conversion;
    if (!wave || SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, wave->channels, wave->rate, FORMAT, CHANNELS,
                                   RATE) < 0) {
        return nullptr;
    }

    const size_t size = wave->samples.size() * sizeof(int16_t);
    conversion.len = static_cast<int>(size);
    conversion.buf = static_cast<Uint8*>(SDL_malloc(size * conversion.len_mult));
    if (!conversion.buf) return nullptr;
    std::memcpy(conversion.buf, wave->samples.data(), size);
    Mix_Chunk* chunk =
        SDL_ConvertAudio(&conversion) == 0 ? Mix_QuickLoad_RAW(conversion.buf, conversion.len_cvt) : nullptr;
    if (chunk) {
        chunk->allocated = 1;  // The samples are now the chunk's to free.
    } else {
        SDL_free(conversion.buf);
    }
    return chunk;
}

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<Sample*>(stream), bytes / sizeof(Sample)});
}

bool isSounding(const Mix_Chunk* chunk) {
    for (int voice = 0; voice < EFFECT_VOICES; ++voice) {
        if (Mix_GetChunk(voice) == chunk && Mix_Playing(voice)) return true;
    }
    return false;
}

}  // namespace

void Mixer::Free::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void Mixer::Free::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

std::unique_ptr<Mixer> Mixer::open() {
    hushAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudioDevice(RATE, FORMAT, CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
        log::warning("No sound device, so the game is silent (%s)", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(EFFECT_VOICES);
    std::unique_ptr<Mixer> mixer(new Mixer);
    Mix_SetPostMix(limit, &mixer->limiter_);
    return mixer;
}

Mixer::Mixer() : limiter_(RATE, CHANNELS) {}

Mixer::~Mixer() {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (damaged_.contains(path)) return;
    music_.reset(Mix_LoadMUSType_RW(SDL_RWFromFile(path.c_str(), "rb"), MUS_MP3, SDL_TRUE));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? FOREVER : 1) != 0) return reportDamaged(path);
    setMusicPaused(false);
}

void Mixer::stopMusic() {
    music_.reset();
}

void Mixer::setMusicPaused(bool paused) {
    musicPaused_ = paused;
    holdOrResumeMusic();
}

bool Mixer::hasMusic() const {
    return Mix_PlayingMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void Mixer::playEffect(const std::string& path) {
    if (suspended_ || damaged_.contains(path)) return;
    auto& effect = effects_[path];
    if (!effect) effect.reset(path.ends_with(".m4a") ? loadAac(path) : Mix_LoadWAV(path.c_str()));
    if (!effect) return reportDamaged(path);
    // With every voice busy it is dropped, and nobody will miss it.
    const int voice = Mix_GroupAvailable(ALL_VOICES);
    if (voice == NO_VOICE) return;
    // Set while the voice is idle, so that the effect sounds from its first sample to its last at this
    // volume, whatever the effects after it ask for.
    Mix_Volume(voice, mixerVolume(effectsVolume_));
    Mix_PlayChannel(voice, effect.get(), 0);
}

void Mixer::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
}

void Mixer::releaseLongEffects() {
    for (auto& [path, effect] : effects_) {
        if (effect && effect->alen > LONG_EFFECT_BYTES && !isSounding(effect.get())) effect.reset();
    }
}

void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
    suspended ? Mix_Pause(ALL_VOICES) : Mix_Resume(ALL_VOICES);
    holdOrResumeMusic();
}

void Mixer::reportDamaged(const std::string& path) {
    damaged_.insert(path);
    newlyDamaged_.push_back(path);
    log::error("The sound file %s is damaged: %s", path.c_str(), Mix_GetError());
}

void Mixer::holdOrResumeMusic() {
    musicPaused_ || suspended_ ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace engine
