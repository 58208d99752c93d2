#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

using ByteSpan = std::span<const uint8_t>;

/// The parts of an MP4 file that an AAC decoder needs. Both point into the file's bytes.
struct Mp4Sound {
    ByteSpan decoderConfig;
    /// Back to back, as they lie in a file with a single track.
    ByteSpan frames;
};

/// Nothing, unless the file is whole and its first track is AAC.
std::optional<Mp4Sound> readMp4(ByteSpan file);

}  // namespace engine
