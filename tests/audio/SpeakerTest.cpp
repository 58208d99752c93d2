#include "engine/desktop/Speaker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/Log.h"
#include "tests/audio/SoundFiles.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// SDL's disk driver plays into a file, here at many times the real speed.
class SpeakerTest : public testing::Test {
protected:
    static constexpr size_t SECOND = 2 * 44100;

    SpeakerTest() {
        std::filesystem::create_directories(folder);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        log::setSink([this](log::Level level, const std::string& line) { lines.emplace_back(level, line); });
    }
    ~SpeakerTest() override {
        speaker.reset();
        log::setSink({});
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::remove_all(folder);
    }

    static bool eventually(const std::function<bool()>& holds) {
        for (int tries = 0; tries < 2000; ++tries) {
            if (holds()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    std::vector<int16_t> heard() const {
        const std::string bytes = readFile(recording).value_or("");
        std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
        std::copy_n(bytes.data(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    /// Waits for a whole new second that is sounding, or silent.
    bool becomes(bool sounding) const {
        const size_t start = heard().size();
        return eventually([&] {
            const std::vector<int16_t> samples = heard();
            return samples.size() > start + SECOND &&
                   (peakOf(std::span(samples).last(SECOND)) > 0) == sounding;
        });
    }
    bool sounds() const { return becomes(true); }
    bool fallsSilent() const { return becomes(false); }

    const std::string folder = testing::TempDir() + "lastbell-speaker-" + std::to_string(getpid());
    const std::string recording = folder + "/heard.raw";
    /// Written by the speaker's thread: read them once that has ended.
    std::vector<std::pair<log::Level, std::string>> lines;
    std::optional<Speaker> speaker{std::in_place};
};

TEST_F(SpeakerTest, EffectsOfBothFormatsSoundAtTheirVolume) {
    for (const char* name : {"screw.m4a", "correct.mp3"}) {
        const auto peakAt = [&](float volume) {
            const size_t start = heard().size();
            const auto peak = [&] {
                const std::vector<int16_t> samples = heard();
                return peakOf(std::span(samples).subspan(start));
            };
            speaker->setEffectsVolume(volume);
            speaker->playEffect(soundPath(name));
            EXPECT_TRUE(eventually([&] { return peak() > 0; }) && fallsSilent()) << name;
            return peak();
        };
        EXPECT_NEAR(peakAt(0.25f) / peakAt(1), 0.25f, 0.01f) << name;
    }
}

TEST_F(SpeakerTest, MusicEndsUnlessItLoops) {
    speaker->playMusic(soundPath("correct.mp3"), false);
    EXPECT_TRUE(speaker->isMusicPlaying());
    EXPECT_TRUE(eventually([&] { return !speaker->isMusicPlaying(); }));

    speaker->playMusic(soundPath("correct.mp3"), true);
    for (int second = 0; second < 4; ++second) ASSERT_TRUE(sounds());
    EXPECT_TRUE(speaker->isMusicPlaying());

    speaker->stopMusic();
    EXPECT_FALSE(speaker->isMusicPlaying());
    EXPECT_TRUE(fallsSilent());
}

TEST_F(SpeakerTest, MusicSoundsOnlyWhileNeitherPausedNorSuspended) {
    speaker->playMusic(soundPath("bgm_game1.mp3"), true);
    ASSERT_TRUE(sounds());
    speaker->setSuspended(true);
    EXPECT_TRUE(fallsSilent());
    EXPECT_TRUE(speaker->isMusicPlaying());

    speaker->setMusicPaused(true);
    speaker->setSuspended(false);
    EXPECT_FALSE(speaker->isMusicPlaying());
    for (int second = 0; second < 2; ++second) EXPECT_TRUE(fallsSilent());

    speaker->setMusicPaused(false);
    EXPECT_TRUE(sounds());
}

TEST_F(SpeakerTest, ADamagedFileIsNamedOnce) {
    const std::string paths[] = {folder + "/effect.m4a", folder + "/effect.mp3", folder + "/music.mp3"};
    for (const std::string& path : paths) std::ofstream(path) << "This is not a sound.";
    for (int time = 0; time < 2; ++time) {
        speaker->playEffect(paths[0]);
        speaker->playEffect(paths[1]);
        speaker->playMusic(paths[2], true);
        ASSERT_TRUE(eventually([&] { return !speaker->isMusicPlaying(); }));
    }
    speaker.reset();

    ASSERT_EQ(lines.size(), std::size(paths));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].first, log::Level::Error);
        EXPECT_NE(lines[i].second.find(paths[i]), std::string::npos);
    }
}

TEST_F(SpeakerTest, WithoutADeviceItWarnsOnceAndCarriesOn) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    speaker->playMusic(soundPath("bgm_game.mp3"), true);
    speaker->playEffect(soundPath("yes.mp3"));
    EXPECT_TRUE(speaker->isMusicPlaying());
    speaker.reset();

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, log::Level::Warning);
}

}  // namespace
}  // namespace engine
