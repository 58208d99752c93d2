/*
 * Switches between idle and busy: startAnimation() shows the stars, fades the layer in and turns
 * input off, and stopAnimation() reverses all three. A start therefore needs a matching stop.
 */
#include "Common/IndicatorLayer.h"

#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "engine/scene/Particles.h"

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr int BUSY_OPACITY = 204;
constexpr int PARTICLE_Z = 100;

}  // namespace

bool IndicatorLayer::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    // Has to follow BaseLayer::init(), which creates the touch listener and turns swallowing on.
    setSwallowTouches(false);

    auto* stars = engine::make<engine::Particles>(Constants::Particle::INDICATOR);
    stars->setRemovesItselfWhenFinished(true);
    stars->setPosition(CANVAS.centre());
    stars->setScale(0.5);
    stars->setVisible(false);
    addChild(stars, PARTICLE_Z);
    // Held weakly, since the effect removes itself when finished; hence the null checks later.
    particle = stars;
    return true;
}

void IndicatorLayer::startAnimation() {
    if (particle) particle->setVisible(true);
    run(fadeTo(FADE_SECONDS, BUSY_OPACITY));
    ignoreInput();
}

void IndicatorLayer::stopAnimation() {
    if (particle) particle->setVisible(false);
    // Ends a fade-in that is still running, which would otherwise work against the fade-out.
    stopActions();
    run(fadeOut(FADE_SECONDS));
    resumeInput();
}
