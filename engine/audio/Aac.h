#pragma once

#include <vector>

#include "engine/audio/Mp4.h"

namespace engine {

struct Waveform {
    int rate = 0;
    int channels = 0;
    /// The channels are interleaved.
    std::vector<int16_t> samples;
};

/// Decodes an ".m4a" file. Nothing, unless all of it is mono or stereo AAC of an effect's length.
std::optional<Waveform> decodeAac(ByteSpan file);

}  // namespace engine
