/*
 * Plays sounds through a real Speaker and judges them by the recording that SDL's disk driver
 * writes. The speaker works on a thread of its own, so the tests poll with eventually() instead of
 * expecting results at once. The fixture keeps a reading position in the recording: listen() moves
 * it on by one second, while sounds() and fallsSilent() first jump to the newest data. Log lines
 * are collected as well, to check that faults are reported once.
 */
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

/// SDL's disk driver plays into a file, here at many times the real speed, in the mixer's own samples.
class SpeakerTest : public testing::Test {
protected:
    // In samples of both channels: 88200 floats, or 352800 bytes of the recording.
    static constexpr size_t SECOND = 2 * 44100;

    // The speaker is a member and so is built before this body runs. The tests count on it opening
    // its device later, when the variables set here are in place.
    SpeakerTest() {
        std::filesystem::create_directories(folder);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        log::setSink([this](log::Level level, const std::string& line) { lines.emplace_back(level, line); });
    }
    ~SpeakerTest() override {
        // The speaker goes first, which ends its thread; until then it may still write to the
        // recording and call the sink, which uses this object.
        speaker.reset();
        log::setSink({});
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::remove_all(folder);
    }

    static bool eventually(const std::function<bool()>& holds) {
        // Gives up after 2000 pauses of 5 ms, about 10 s, plus whatever time the condition itself
        // takes.
        for (int tries = 0; tries < 2000; ++tries) {
            if (holds()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    /// The peak of the next second of the recording, once that is there.
    float listen() {
        std::vector<float> samples(SECOND);
        const size_t bytes = SECOND * sizeof(float);
        // The file grows while it is read, so a whole second has to be there before the read.
        EXPECT_TRUE(eventually([&] { return recorded() >= listened + bytes; }));
        std::ifstream(recording).seekg(listened).read(reinterpret_cast<char*>(samples.data()), bytes);
        listened += bytes;
        return peakOf(samples);
    }

    size_t recorded() const {
        std::error_code notYet;
        // A file that does not exist yet counts as empty. The size is rounded down to whole
        // floats, 10 bytes to 8, since the last one may be half written.
        const size_t bytes = std::filesystem::file_size(recording, notYet);
        return notYet ? 0 : bytes & ~(sizeof(float) - 1);
    }

    /// Waits for a whole new second that is sounding, or silent.
    bool becomes(bool sounding) {
        // Skips what is already recorded, which may date from before the change under test.
        listened = recorded();
        // A second in which the change falls may still hold sound, so further seconds are tried
        // until one fits. Silence means that all samples are exactly 0.
        return eventually([&] { return (listen() > 0) == sounding; });
    }
    bool sounds() { return becomes(true); }
    bool fallsSilent() { return becomes(false); }

    // In bytes from the start of the recording.
    size_t listened = 0;
    const std::string folder = testing::TempDir() + "lastbell-speaker-" + std::to_string(getpid());
    const std::string recording = folder + "/heard.raw";
    /// Written by the speaker's thread: read them once that has ended.
    std::vector<std::pair<log::Level, std::string>> lines;
    std::optional<Speaker> speaker{std::in_place};
};

TEST_F(SpeakerTest, EffectsOfBothFormatsSoundAtTheirVolume) {
    for (const char* name : {"screw.m4a", "correct.mp3"}) {
        // Passes over the silence before the effect, then takes the highest peak up to the first
        // silent second, so the effect is over on return. That also makes the two calls in the
        // division below independent of which one runs first.
        const auto peakAt = [&](float volume) {
            speaker->setEffectsVolume(volume);
            speaker->playEffect(soundPath(name));
            float peak = 0;
            EXPECT_TRUE(eventually([&] { return (peak = listen()) > 0; })) << name;
            while (const float next = listen()) peak = std::max(peak, next);
            return peak;
        };
        EXPECT_NEAR(peakAt(0.25f) / peakAt(1), 0.25f, 0.01f) << name;
    }
}

TEST_F(SpeakerTest, AnEffectKeepsTheVolumeItStartedAt) {
    // A long effect, as the title plays its tune, and then a silent one while it sounds.
    speaker->setEffectsVolume(0.5f);
    speaker->playEffect(soundPath("bgm_game1.mp3"));
    ASSERT_TRUE(sounds());
    speaker->setEffectsVolume(0);
    speaker->playEffect(soundPath("yes.mp3"));
    // The seconds are read one after another with no jump, so a drop in volume in any of these
    // four would show.
    for (int second = 0; second < 4; ++second) EXPECT_GT(listen(), 0.05f) << second;
}

TEST_F(SpeakerTest, TheLoudestEffectsPiledOnTheRoomMusicStayUnderFullScale) {
    // The effects with the highest peaks as the game plays them, each at its factor there.
    const std::pair<const char*, float> pile[] = {
        {"collision.mp3", 1},  {"clap.m4a", 1},         {"door_open_light.mp3", 1},
        {"vanity_btn.mp3", 1}, {"door_open.mp3", 1},    {"stone-rolls1.mp3", 1},
        {"dial.m4a", 1},       {"roll-finish1.mp3", 1},
    };
    speaker->setMusicVolume(0.25f);
    speaker->playMusic(soundPath("bgm_game.mp3"), true);
    ASSERT_TRUE(sounds());
    // Once unheard, so that all are decoded and the pile starts as one.
    speaker->setEffectsVolume(0);
    for (const auto& [name, factor] : pile) speaker->playEffect(soundPath(name));
    for (const auto& [name, factor] : pile) {
        speaker->setEffectsVolume(factor);
        speaker->playEffect(soundPath(name));
    }
    float peak = 0;
    for (int second = 0; second < 6; ++second) peak = std::max(peak, listen());
    // The lower bound shows that the pile was really heard; without it, silence would pass.
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 1);
}

TEST_F(SpeakerTest, MusicEndsUnlessItLoops) {
    speaker->playMusic(soundPath("correct.mp3"), false);
    EXPECT_TRUE(speaker->isMusicPlaying());
    // The speaker has to notice the end by itself, as nothing here stops the music.
    EXPECT_TRUE(eventually([&] { return !speaker->isMusicPlaying(); }));

    speaker->playMusic(soundPath("correct.mp3"), true);
    for (int second = 0; second < 4; ++second) ASSERT_TRUE(sounds());
    EXPECT_TRUE(speaker->isMusicPlaying());

    speaker->stopMusic();
    EXPECT_FALSE(speaker->isMusicPlaying());
    // The flag changes at once, but sound already mixed may still reach the recording, so silence
    // is waited for.
    EXPECT_TRUE(fallsSilent());
}

TEST_F(SpeakerTest, MusicSoundsOnlyWhileNeitherPausedNorSuspended) {
    speaker->playMusic(soundPath("bgm_game1.mp3"), true);
    ASSERT_TRUE(sounds());
    speaker->setSuspended(true);
    EXPECT_TRUE(fallsSilent());
    // Suspension silences the music without ending it, while a pause, further down, makes
    // isMusicPlaying() false.
    EXPECT_TRUE(speaker->isMusicPlaying());

    // The pause is set before the suspension is lifted, so there is no moment in which the music
    // could sound.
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
        // The music was asked for last, so its giving up serves as the sign that the two effects
        // have been tried as well.
        ASSERT_TRUE(eventually([&] { return !speaker->isMusicPlaying(); }));
        // So that the game can name them.
        EXPECT_EQ(speaker->takeDamaged(),
                  time == 0 ? std::vector(std::begin(paths), std::end(paths)) : std::vector<std::string>{});
    }
    speaker.reset();

    // Three lines after two rounds of three files: the second round added none.
    ASSERT_EQ(lines.size(), std::size(paths));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].first, log::Level::Error);
        EXPECT_NE(lines[i].second.find(paths[i]), std::string::npos);
    }
}

TEST_F(SpeakerTest, WithoutADeviceItWarnsOnceAndCarriesOn) {
    // This still takes effect because nothing has been played yet and the device is not open.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    speaker->playMusic(soundPath("bgm_game.mp3"), true);
    speaker->playEffect(soundPath("yes.mp3"));
    // Music that was asked for counts as playing even if there is no device to hear it on.
    EXPECT_TRUE(speaker->isMusicPlaying());
    speaker.reset();

    // Two sounds were asked for, yet one warning is expected, and no error.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, log::Level::Warning);
}

}  // namespace
}  // namespace engine
