#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

/// Each of the two averages of the gain. Their sum is the look-ahead: long enough for the gain to bend down
/// without a click, short enough not to be heard as a delay.
constexpr float SMOOTHING_SECONDS = 0.0015f;
/// Slow enough that a limited gong does not pump.
constexpr float RELEASE_SECONDS = 0.3f;
/// A cut this small is taken as none, which the release would only ever approach: it changes a sample by less
/// than the last bit of sixteen, and sound after a loud moment comes out unchanged again.
constexpr float NO_CUT = 1.f / (1 << 16);

size_t framesIn(float seconds, int rate) {
    return static_cast<size_t>(std::lround(seconds * static_cast<float>(rate)));
}

}  // namespace

void Limiter::Ring::put(float value, size_t frame) {
    float& slot = values_[frame % values_.size()];
    ones_ = ones_ - (slot == 1) + (value == 1);
    slot = value;
}

float Limiter::Ring::lowest() const {
    return ones_ == values_.size() ? 1 : *std::ranges::min_element(values_);
}

float Limiter::Ring::average() const {
    if (ones_ == values_.size()) return 1;
    return std::accumulate(values_.begin(), values_.end(), 0.f) / static_cast<float>(values_.size());
}

Limiter::Limiter(int rate, int channels)
    : channels_(static_cast<size_t>(channels)),
      release_(std::exp(-1 / (RELEASE_SECONDS * static_cast<float>(rate)))),
      delayed_(2 * (framesIn(SMOOTHING_SECONDS, rate) - 1) * channels_),
      needed_(latency() + 1),
      once_(framesIn(SMOOTHING_SECONDS, rate)),
      twice_(framesIn(SMOOTHING_SECONDS, rate)) {}

float Limiter::gainFor(std::span<const float> frame) const {
    float peak = 0;
    for (const float sample : frame) peak = std::max(peak, std::abs(sample));
    return peak > CEILING ? CEILING / peak : 1;
}

void Limiter::process(std::span<float> samples) {
    for (size_t first = 0; first + channels_ <= samples.size(); first += channels_, ++frames_) {
        const std::span frame = samples.subspan(first, channels_);
        needed_.put(gainFor(frame), frames_);
        // In goes this frame, and out the one that came in a look-ahead ago.
        const auto slot = delayed_.begin() + static_cast<std::ptrdiff_t>(frames_ % latency() * channels_);
        std::swap_ranges(frame.begin(), frame.end(), slot);

        cut_ = std::max(1 - needed_.lowest(), cut_ * release_);
        if (cut_ < NO_CUT) cut_ = 0;
        // Each gain averaged into this one was asked for while the frame going out waited, and so is low
        // enough.
        once_.put(1 - cut_, frames_);
        twice_.put(once_.average(), frames_);
        const float gain = twice_.average();
        for (float& sample : frame) sample *= gain;
    }
}

}  // namespace engine
