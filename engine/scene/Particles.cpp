/*
 * Simulates and draws a particle effect by rules read from a file. Each update() emits what is
 * due, moves and ages the particles, drops those past their life, and may at last remove the node.
 * Particles are kept in the node's coordinates, and paint() derives their size, turn and fading
 * from their age.
 */
#include "engine/scene/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/resources/Files.h"
#include "engine/resources/TextureCache.h"

namespace engine {
namespace {

/// The share of its life over which a particle fades away.
constexpr float FADING_SHARE = 0.4f;

// Varies around the mean: with mean 10 and spread 4, a remainder of 500 gives 10 + 4 * (0.5 - 1) =
// 8.
float pick(ParticleRules::Varying value) {
    return value.mean + value.spread * (device().random() % 2001 / 1000.f - 1);
}

}  // namespace

Particles::Particles(const std::string& file) {
    const auto text = files().load(file);
    const auto rules = text ? ParticleRules::parse(*text) : std::nullopt;
    if (text && !rules) log::error("damaged particle file \"%s\"", file.c_str());
    if (rules) {
        rules_ = *rules;
        texture_ = textures().get(rules_.image);
    }
    scheduleUpdate();
}

void Particles::update(float seconds) {
    const bool isEndless = rules_.duration < 0;
    // Only the part of the frame before the end counts: with duration 1, elapsed 0.95 and a frame
    // of 0.1, that is 0.05.
    const float emitting = isEndless ? seconds : std::clamp<float>(rules_.duration - elapsed_, 0, seconds);
    elapsed_ += seconds;
    // Fractions carry over: at 0.8 a frame, the first emits none and the second one, with 0.6
    // left.
    for (owed_ += rules_.rate * emitting; owed_ >= 1; --owed_) emit();

    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= rules_.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    // This also keeps paint() from dividing by a life of 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    const bool isFinished = !isEndless && elapsed_ >= rules_.duration && particles_.empty();
    // Comes last, as it may destroy this node.
    if (isFinished && removesItself_) removeFromParent();
}

void Particles::emit() {
    const float angle = pick(rules_.angle) - std::fmod(rules_.sweep * elapsed_, 360);
    const Vec2 direction = Affine::rotation(angle)(Vec2{1, 0});
    particles_.push_back({direction * rules_.radius, direction * pick(rules_.speed), pick(rules_.life),
                          pick(rules_.spin), pick(rules_.startSize), pick(rules_.endSize)});
}

void Particles::paint(DisplayList& list, const DrawState& state) const {
    if (!texture_) return;
    for (const Particle& particle : particles_) {
        const float progress = particle.age / particle.life;
        const float side = std::lerp(particle.startSize, particle.endSize, progress);
        DrawState placed = state;
        placed.toCanvas = state.toCanvas * Affine::translation(particle.position) *
                          Affine::rotation(particle.spin * particle.age);
        // Full up to a progress of 0.6; at 0.8 the factor is 0.2 / 0.4 = 0.5.
        placed.opacity *= std::min(1.f, (1 - progress) / FADING_SHARE);
        list.push_back({placed, {{-side / 2, -side / 2}, {side, side}}, color(), texture_});
    }
}

}  // namespace engine
