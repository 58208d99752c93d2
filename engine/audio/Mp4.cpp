/*
 * Walks the nested boxes of an MP4 file held in memory and hands back two views into it: the AAC
 * decoder's configuration and the media data. A Reader is a shrinking view: reads advance it,
 * while `box` leaves it where it is and returns a new Reader for the body. A failed `check` throws
 * Damaged, which `readMp4` turns into an empty result, so the helpers in between need no error
 * returns.
 */
#include "engine/audio/Mp4.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

struct Damaged {};

void check(bool sound) {
    if (!sound) throw Damaged{};
}

/// Eats bytes from the front. Every read goes through `take`, which holds the bounds.
struct Reader {
    ByteSpan bytes;

    ByteSpan take(uint64_t count) {
        check(count <= bytes.size());
        const ByteSpan taken = bytes.first(count);
        bytes = bytes.subspan(count);
        return taken;
    }

    Reader& skip(uint64_t count) {
        take(count);
        return *this;
    }

    uint64_t number(int byteCount) {
        uint64_t value = 0;
        // The first byte weighs most: 00 00 01 02 gives 258.
        for (const uint8_t byte : take(byteCount)) value = value << 8 | byte;
        return value;
    }

    /// The body of the first box of that type. It walks on to the end, so that a cut anywhere is noticed.
    Reader box(std::string_view type) const {
        std::optional<Reader> found;
        for (Reader rest = *this; !rest.bytes.empty();) {
            const size_t available = rest.bytes.size();
            uint64_t size = rest.number(4);
            const bool matches = std::ranges::equal(rest.take(4), type);
            // A size of 1 says that the real size follows in eight bytes, and 0 that the box
            // reaches to the end of its parent.
            if (size == 1) {
                size = rest.number(8);
            } else if (size == 0) {
                size = available;
            }
            const size_t headerSize = available - rest.bytes.size();
            // The size counts its own header of 8 or 16 bytes. A smaller one would wrap around in
            // the subtraction below.
            check(size >= headerSize);
            const ByteSpan body = rest.take(size - headerSize);
            if (matches && !found) found = Reader{body};
        }
        check(found.has_value());
        return *found;
    }

    /// The body of the descriptor that comes next. Its length is written seven bits to a byte.
    Reader descriptor(uint8_t tag) {
        check(number(1) == tag);
        uint64_t length = 0;
        for (int i = 0; i < 4; ++i) {
            const uint64_t byte = number(1);
            // The top bit says that another byte follows: 0x81 0x05 gives 1 << 7 | 5, which is
            // 133.
            length = length << 7 | (byte & 0x7f);
            if (byte < 0x80) break;
        }
        return {take(length)};
    }
};

ByteSpan findDecoderConfig(const Reader& track) {
    constexpr int VERSION_AND_FLAGS = 4, ENTRY_COUNT = 4, SOUND_ENTRY_FIELDS = 28;
    Reader entries = track.box("mdia").box("minf").box("stbl").box("stsd");
    // The entries are boxes themselves, but only behind these eight bytes, which `box` would
    // otherwise take for a header.
    Reader entry = entries.skip(VERSION_AND_FLAGS + ENTRY_COUNT).box("mp4a");
    Reader descriptors = entry.skip(SOUND_ENTRY_FIELDS).box("esds").skip(VERSION_AND_FLAGS);

    constexpr uint8_t STREAM_TAG = 3, STREAM_ID = 2, DEPENDS = 0x80, HAS_URL = 0x40, HAS_CLOCK = 0x20;
    Reader stream = descriptors.descriptor(STREAM_TAG);
    const uint64_t flags = stream.skip(STREAM_ID).number(1);
    if (flags & DEPENDS) stream.skip(STREAM_ID);
    // The length byte is read before `skip` runs, so the skip starts right behind it. These
    // optional fields must be passed in this order.
    if (flags & HAS_URL) stream.skip(stream.number(1));
    if (flags & HAS_CLOCK) stream.skip(STREAM_ID);

    constexpr uint8_t DECODER_TAG = 4, CONFIG_TAG = 5, MPEG4_AUDIO = 0x40, BUFFER_AND_BIT_RATES = 12;
    Reader decoder = stream.descriptor(DECODER_TAG);
    check(decoder.number(1) == MPEG4_AUDIO);
    return decoder.skip(BUFFER_AND_BIT_RATES).descriptor(CONFIG_TAG).bytes;
}

}  // namespace

std::optional<Mp4Sound> readMp4(ByteSpan file) try {
    const Reader root{file};
    return Mp4Sound{findDecoderConfig(root.box("moov").box("trak")), root.box("mdat").bytes};
} catch (const Damaged&) {
    return std::nullopt;
}

}  // namespace engine
