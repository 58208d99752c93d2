/*
 * Decodes the game's sound files and checks their loudness, edges and lengths, then feeds the AAC
 * decoder cut and damaged files. SoundFilesTest opens a dummy audio device because SDL_mixer
 * converts what it loads to the format of the open device; .m4a files go through decodeAac
 * instead. Both ways lead to interleaved 16-bit stereo, which the checks count at 44100 frames a
 * second.
 */
#include "tests/audio/SoundFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "engine/audio/Aac.h"

namespace engine {
namespace {

// Rounded down from 44.1 frames, so 100 of these are 8800 samples, a little under a tenth of a
// second.
constexpr size_t MILLISECOND = 2 * 44;  // In stereo samples.

class SoundFilesTest : public testing::Test {
protected:
    void SetUp() override {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The 0 at the end allows no change of format, so loaded chunks are certain to hold the
        // 16-bit stereo samples that decode() casts them to.
        ASSERT_EQ(Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0);
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Gives an empty vector if decoding fails, which the length check of the first test catches.
    static std::vector<int16_t> decode(const std::string& name) {
        if (name.ends_with(".m4a")) return decodeAac(soundBytes(name)).value_or(Waveform{}).samples;
        Mix_Chunk* chunk = Mix_LoadWAV(soundPath(name).c_str());
        if (!chunk) return {};
        const auto* first = reinterpret_cast<const int16_t*>(chunk->abuf);
        // alen counts bytes, hence the division. The samples are copied because Mix_FreeChunk
        // frees the buffer.
        std::vector samples(first, first + chunk->alen / sizeof(int16_t));
        Mix_FreeChunk(chunk);
        return samples;
    }
};

TEST_F(SoundFilesTest, EachIsAudibleStartsAtOnceEndsWithoutAClickAndDoesNotClip) {
    constexpr float ONE_DB_UNDER_FULL = 0.891f;
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(soundPath(""))) {
        const std::string name = file.path().filename();
        SCOPED_TRACE(name);
        const std::vector<int16_t> samples = decode(name);
        // Stops the test for a sound too short for the first() and last() spans below, which must
        // not reach beyond the samples.
        ASSERT_GT(samples.size(), 100 * MILLISECOND);
        const float peak = peakOf(samples);
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(peak, ONE_DB_UNDER_FULL);
        // The limits follow the file's own peak: at 0.6, the first 15 ms must go above 0.0015 and
        // the last 5 ms stay below 0.002.
        EXPECT_GT(peakOf(std::span(samples).first(15 * MILLISECOND)), peak / 400);
        // A loop goes on into its start instead.
        if (!name.starts_with("bgm_game")) {
            EXPECT_LT(peakOf(std::span(samples).last(5 * MILLISECOND)), peak / 300);
        }
        ++count;
    }
    // Changes with each file added to or removed from the folder, and keeps an empty folder from
    // passing.
    EXPECT_EQ(count, 37);
}

TEST_F(SoundFilesTest, LoopsLastExactlyTheirBars) {
    // Bars times beats times seconds per beat: 28 * 4 * 60 / 80 is 84 s, or 3704400 frames. All
    // three products come to whole frames, so the tolerance of half a frame lets no frame be
    // missing or extra.
    const std::pair<const char*, double> loops[] = {{"bgm_game.mp3", 28 * 4 * 60. / 80},
                                                    {"bgm_game1.mp3", 24 * 4 * 60. / 144},
                                                    {"bgm_game2.mp3", 32 * 2 * 60. / 126}};
    for (const auto& [name, seconds] : loops)
        EXPECT_NEAR(decode(name).size() / 2, seconds * 44100, 0.5) << name;
}

TEST_F(SoundFilesTest, SoundsLastAsLongAsWhatTheyGoWith) {
    const struct {
        const char* name;
        double atLeast;
        double atMost;
        const char* why;
    } sounds[] = {
        // Taps count 5.4 s after the title's tune starts, and the rooms' music comes 5 s after a tap.
        {"bgm_title.mp3", 0, 10.4, "over before the rooms' music"},
        {"cutting_a_paper.mp3", 0.95, 1.1, "the blade crosses the box in 1 s"},
    };
    for (const auto& sound : sounds) {
        const double seconds = static_cast<double>(decode(sound.name).size()) / 2 / 44100;
        EXPECT_GE(seconds, sound.atLeast) << sound.name << ": " << sound.why;
        EXPECT_LE(seconds, sound.atMost) << sound.name << ": " << sound.why;
    }
}

TEST(AacTest, AFileCutAnywhereIsRefused) {
    const std::vector<uint8_t> file = soundBytes("dial.m4a");
    // The whole file has to decode, or the refusals below would prove nothing about the cuts.
    ASSERT_TRUE(decodeAac(file));
    for (size_t size = 0; size < file.size(); ++size) {
        // A copy, so that a sanitizer sees a read beyond the cut.
        EXPECT_FALSE(decodeAac(std::vector(file.begin(), file.begin() + size))) << size;
    }
}

TEST(AacTest, DamageIsRefused) {
    using namespace std::string_view_literals;
    // Offsets count from the first letter of the box type. An MP4 box has its 32-bit size just
    // before the type, so -4 overwrites the size: 7 is less than the 8 bytes of the header, and 1
    // announces a 64-bit size after the type. The sv suffix keeps strings with zero bytes at their
    // full length.
    const struct {
        const char* what;
        std::string_view boxType;
        int offset;
        std::string_view bytes;
    } cases[] = {
        {"a box longer than its parent", "stsd", -4, "\0\1\0\0"sv},
        {"a box shorter than its header", "trak", -4, "\0\0\0\7"sv},
        {"a 64-bit size that wraps round", "mdat", -4, "\0\0\0\1mdat\xff\xff\xff\xff\xff\xff\xff\xf0"sv},
        {"another codec", "mp4a", 0, "alac"},
        {"a descriptor longer than its box", "esds", 9, "\xff\xff\xff\x7f"},
        {"a decoder configuration of no known kind", "esds", 39, "\xff\xff"},
        {"frames that are not AAC", "mdat", 4, "\x01\x7f\xff\xff\xff\xff\xff\xff"},
    };
    for (const auto& damage : cases) {
        std::vector<uint8_t> file = soundBytes("dial.m4a");
        // Overwrites bytes in place at the first match, so the file keeps its length. The box type
        // has to occur in the file, or the position would be counted from its end.
        std::ranges::copy(damage.bytes, std::ranges::search(file, damage.boxType).begin() + damage.offset);
        EXPECT_FALSE(decodeAac(file)) << damage.what;
    }
}

}  // namespace
}  // namespace engine
