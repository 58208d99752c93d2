#pragma once

#include "engine/resources/ParticleFile.h"
#include "engine/scene/Node.h"

namespace engine {

/// A particle effect around the node's position. It starts as soon as it is on stage.
class Particles : public Node {
public:
    /// A missing or damaged file is logged, and gives an effect that shows nothing.
    explicit Particles(const std::string& file);

    void setRemovesItselfWhenFinished(bool removes) { removesItself_ = removes; }
    void update(float seconds) override;

protected:
    void paint(DisplayList& list, const DrawState& state) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float life, spin, startSize, endSize;
        float age = 0;
    };

    void emit();

    ParticleRules rules_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    double elapsed_ = 0;
    float owed_ = 0;
    bool removesItself_ = false;
};

}  // namespace engine
