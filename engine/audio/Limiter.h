#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Keeps mixed sound under full scale, however many loud sounds pile up. It looks a few milliseconds ahead
/// and bends the gain down smoothly before a peak gets there, and slowly back up after it. Sound that stays
/// under the ceiling comes out unchanged, only later by the look-ahead.
class Limiter {
public:
    /// About -1 dBFS: under full scale with room for the device's own rounding.
    static constexpr float CEILING = 0.891f;

    Limiter(int rate, int channels);

    /// Interleaved frames, in place; a call may hold any number of them.
    void process(std::span<float> samples);
    /// In frames.
    size_t latency() const { return delayed_.size() / channels_; }

private:
    /// A ring of the latest gains. They are all 1 unless a peak is near, and then nothing needs looking at:
    /// sound that is not limited costs next to nothing.
    class Ring {
    public:
        explicit Ring(size_t length) : values_(length, 1), ones_(length) {}
        void put(float value, size_t frame);
        float lowest() const;
        float average() const;

    private:
        std::vector<float> values_;
        size_t ones_;
    };

    float gainFor(std::span<const float> frame) const;

    const size_t channels_;
    const float release_;  // What each frame keeps of the cut in gain.
    size_t frames_ = 0;    // Seen so far; the rings are indexed by it.
    std::vector<float> delayed_;
    // For each frame from the one going out to the one coming in, the largest gain that keeps it under the
    // ceiling.
    Ring needed_;
    float cut_ = 0;  // How far under full the gain is, before it is averaged.
    // Averaged twice, a drop in gain becomes an S-shaped bend.
    Ring once_;
    Ring twice_;
};

}  // namespace engine
