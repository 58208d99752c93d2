/*
 * Feeds the bytes to the AAC decoder, which may refuse them, but must otherwise give mono or
 * stereo sound in whole frames.
 */
#include "engine/audio/Aac.h"
#include "tools/stress/fuzz/Fuzz.h"

void fuzz(std::string_view bytes) {
    const auto wave = engine::decodeAac({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (!wave) return;
    require(wave->rate > 0 && (wave->channels == 1 || wave->channels == 2), "the format can be played");
    require(!wave->samples.empty() && wave->samples.size() % wave->channels == 0, "the frames are whole");
}
