/*
 * Finds, reads and measures the game's sound files for the audio tests.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Files.h"

inline std::string soundPath(const std::string& name) {
    return engine::executableDirectory() + "/res/Sound/" + name;
}

// A file that cannot be read makes value() throw, which fails the test.
inline std::vector<uint8_t> soundBytes(const std::string& name) {
    const std::string bytes = engine::readFile(soundPath(name)).value();
    return {bytes.begin(), bytes.end()};
}

/// From 0 to 1.
inline float peakOf(std::span<const int16_t> samples) {
    // Samples are widened to int, where the magnitude of -32768 fits: it gives 1, and 16384 gives
    // 0.5.
    int peak = 0;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return peak / 32768.f;
}

/// Full scale is 1.
inline float peakOf(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}
