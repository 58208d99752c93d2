#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace engine {
namespace {

constexpr int RATE = 44100;

/// Stereo: a tone on the left, the same an octave up on the right, rising and falling over a tenth of a
/// second so that nothing but the limiter could click.
std::vector<float> tone(float seconds, float hertz, float peak) {
    std::vector<float> samples;
    const int frames = static_cast<int>(seconds * RATE);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double edge = std::min({1., t / 0.1, (seconds - t) / 0.1});
        const double swell = peak * (0.5 - 0.5 * std::cos(std::numbers::pi * edge));
        samples.push_back(static_cast<float>(swell * std::sin(2 * std::numbers::pi * hertz * t)));
        samples.push_back(static_cast<float>(swell * std::sin(4 * std::numbers::pi * hertz * t)));
    }
    return samples;
}

std::vector<float> noise(float seconds, float peak) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> sample(-peak, peak);
    std::vector<float> samples(2 * static_cast<size_t>(seconds * RATE));
    for (float& value : samples) value = sample(random);
    return samples;
}

std::vector<float> operator+(std::vector<float> first, const std::vector<float>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

/// In blocks of an odd size, so that no block holds whole look-aheads.
std::vector<float> limited(std::vector<float> samples, Limiter& limiter) {
    for (size_t first = 0; first < samples.size(); first += 333 * 2) {
        limiter.process(std::span(samples).subspan(first, std::min<size_t>(333 * 2, samples.size() - first)));
    }
    return samples;
}

float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// What lies above a few kilohertz, where a sine in the hundreds has nothing and a click or a clipped peak
/// has much: the eighth difference passes 5 kHz at -24 dB and 660 Hz at -164 dB.
float roughnessOf(std::vector<float> samples) {
    for (int pass = 0; pass < 8; ++pass) {
        for (size_t i = samples.size() - 1; i >= 2; --i) samples[i] -= samples[i - 2];
        samples.erase(samples.begin(), samples.begin() + 2);
    }
    return peakOf(samples);
}

TEST(LimiterTest, SoundUnderTheCeilingComesOutUnchangedOnlyLater) {
    // Quiet, then a loud moment, and quiet again: so it is once the gain has come back.
    const std::vector<float> quiet = noise(0.5f, 0.88f);
    const std::vector<float> sound = quiet + tone(0.3f, 220, 3) + noise(5, 0.88f);
    Limiter limiter(RATE, 2);
    const std::vector<float> heard = limited(sound, limiter);
    const size_t delay = 2 * limiter.latency();
    EXPECT_GT(delay, 0u);
    EXPECT_LT(limiter.latency(), RATE / 200u);  // a twenty-fifth of the device's buffer

    EXPECT_TRUE(std::all_of(heard.begin(), heard.begin() + delay, [](float sample) { return sample == 0; }));
    EXPECT_TRUE(std::equal(quiet.begin(), quiet.end(), heard.begin() + delay));
    const size_t lastSecond = sound.size() - 2 * RATE;
    EXPECT_TRUE(
        std::equal(sound.begin() + lastSecond - delay, sound.end() - delay, heard.begin() + lastSecond));
}

TEST(LimiterTest, APileStaysUnderTheCeilingAndDoesNotClick) {
    // A chord of loud tones coming in at different times, the loudest three times full scale.
    std::vector<float> pile = tone(2, 110, 0.7f) + tone(0.5f, 0, 0);
    for (const auto& [start, hertz, peak] :
         {std::tuple{0.2f, 165.f, 0.8f}, {0.9f, 220.f, 1.5f}, {1, 330.f, 0.6f}}) {
        const std::vector<float> voice = tone(1, hertz, peak);
        std::transform(voice.begin(), voice.end(), pile.begin() + 2 * static_cast<int>(start * RATE),
                       pile.begin() + 2 * static_cast<int>(start * RATE), std::plus());
    }
    ASSERT_GT(peakOf(pile), 2.5f);
    Limiter limiter(RATE, 2);
    const std::vector<float> heard = limited(pile, limiter);

    EXPECT_LE(peakOf(heard), Limiter::CEILING * 1.0001f);
    EXPECT_GT(peakOf(heard), Limiter::CEILING * 0.98f);
    // Above a few kilohertz it stays 80 dB under the tones, down with the samples' own rounding, where a
    // clipped copy of the pile is louder there than the tones themselves.
    std::vector<float> clipped = pile;
    for (float& sample : clipped) sample = std::clamp(sample, -Limiter::CEILING, Limiter::CEILING);
    EXPECT_GT(roughnessOf(clipped), 1);
    EXPECT_LT(roughnessOf(heard), 1e-4f);
}

}  // namespace
}  // namespace engine
