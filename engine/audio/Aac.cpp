#include "engine/audio/Aac.h"

#include <neaacdec.h>

#include <memory>

namespace engine {
namespace {

/// A minute of stereo. A few bytes can stand for a whole frame, so a small file could fill the memory.
constexpr size_t MAX_SAMPLES = 60 * 48000 * 2;

/// The decoder only reads its input, but does not say so.
unsigned char* input(ByteSpan bytes) {
    return const_cast<unsigned char*>(bytes.data());
}

/// Only the plain kind of AAC, which keeps a damaged header out of the decoder's less trodden code.
bool isPlain(ByteSpan config) {
    mp4AudioSpecificConfig fields{};
    return !config.empty() && NeAACDecAudioSpecificConfig(input(config), config.size(), &fields) == 0 &&
           fields.objectTypeIndex == LC && fields.channelsConfiguration >= 1 &&
           fields.channelsConfiguration <= 2;
}

}  // namespace

std::optional<Waveform> decodeAac(ByteSpan file) {
    const std::optional<Mp4Sound> sound = readMp4(file);
    if (!sound || !isPlain(sound->decoderConfig)) return std::nullopt;
    auto [config, frames] = *sound;

    const std::unique_ptr<void, decltype(&NeAACDecClose)> decoder(NeAACDecOpen(), NeAACDecClose);
    unsigned long rate = 0;
    unsigned char channels = 0;
    if (!decoder || NeAACDecInit2(decoder.get(), input(config), config.size(), &rate, &channels) != 0) {
        return std::nullopt;
    }

    // The decoder gives no samples for the first frame, which is just the silence that encoders put in front.
    Waveform wave{static_cast<int>(rate), channels, {}};
    while (!frames.empty()) {
        NeAACDecFrameInfo frame{};
        const void* decoded = NeAACDecDecode(decoder.get(), &frame, input(frames), frames.size());
        if (frame.error || frame.bytesconsumed == 0 || frame.bytesconsumed > frames.size())
            return std::nullopt;
        frames = frames.subspan(frame.bytesconsumed);
        if (frame.samples == 0) continue;

        if (!decoded || frame.channels != channels || frame.samplerate != rate) return std::nullopt;
        if (wave.samples.size() + frame.samples > MAX_SAMPLES) return std::nullopt;
        const auto* samples = static_cast<const int16_t*>(decoded);
        wave.samples.insert(wave.samples.end(), samples, samples + frame.samples);
    }
    if (wave.samples.empty()) return std::nullopt;
    return wave;
}

}  // namespace engine
