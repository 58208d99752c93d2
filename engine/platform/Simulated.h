#pragma once

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SoundOutput.h"
#include "engine/platform/Device.h"

namespace engine {

/// A machine for runs without a window: its clock is set by hand, its luck repeats, and it remembers
/// what it was asked to show.
class SimulatedDevice final : public Device {
public:
    explicit SimulatedDevice(uint32_t seed = 1) : generator_(seed) {}

    double now() const override { return time; }
    uint32_t random() override { return generator_(); }
    std::string language() const override { return userLanguage; }
    void showMessageBox(const std::string& message, const std::string& title) override {
        messageBoxes.push_back({message, title});
    }
    void keepScreenOn(bool on) override { keepsScreenOn = on; }
    void openLink(const std::string& link) override { links.push_back(link); }

    double time = 1'700'000'000;
    std::string userLanguage = "en";
    bool keepsScreenOn = false;
    std::vector<std::pair<std::string, std::string>> messageBoxes;
    std::vector<std::string> links;

private:
    std::mt19937 generator_;
};

/// Plays nothing, and remembers what it would have played by bare file name.
class SimulatedSound final : public SoundOutput {
public:
    void preload(const std::string&) override {}
    void playMusic(const std::string& path, bool loop) override {
        if (isDamaged(path)) return;
        music = bareName(path);
        loops = loop;
        paused = false;
    }
    void stopMusic() override { music.clear(); }
    void setMusicPaused(bool isPaused) override { paused = isPaused; }
    bool isMusicPlaying() const override { return !music.empty() && !paused; }
    void setMusicVolume(float volume) override { musicVolume = volume; }
    void playEffect(const std::string& path) override {
        if (!isDamaged(path)) effects.push_back(bareName(path));
    }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void setSuspended(bool) override {}
    std::vector<std::string> takeDamaged() override { return std::exchange(foundDamaged_, {}); }

    std::string music;
    bool loops = false;
    bool paused = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::vector<std::string> effects;
    /// Those that play as damaged files would: found so the first time, and never heard.
    std::set<std::string> damagedFiles;

private:
    static std::string bareName(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    bool isDamaged(const std::string& path) {
        if (!damagedFiles.contains(bareName(path))) return false;
        if (reported_.insert(path).second) foundDamaged_.push_back(path);
        return true;
    }

    std::set<std::string> reported_;
    std::vector<std::string> foundDamaged_;
};

}  // namespace engine
