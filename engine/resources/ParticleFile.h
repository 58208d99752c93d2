#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How a particle effect behaves. Its file is a property list with these members' names as keys; the
/// spread of `speed` is under "speedSpread".
struct ParticleRules {
    /// A value drawn anew for each particle, up to `spread` either side of `mean`.
    struct Varying {
        float mean = 0, spread = 0;
    };

    std::string image;
    /// Particles a second, for `duration` seconds; a negative duration is for ever.
    float rate = 0, duration = 0;
    /// Particles start this far from the centre, in the direction in which they fly.
    float radius = 0;
    /// Degrees a second by which the direction of emission turns clockwise.
    float sweep = 0;
    float gravity = 0;
    Varying life, angle, speed, spin, startSize, endSize;

    /// Nothing, unless the whole list is sound.
    static std::optional<ParticleRules> parse(std::string_view plist);
};

}  // namespace engine
