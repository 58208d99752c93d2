/*
 * Plays timed clues and effects by starting actions on nodes. `playSteps` sets the beat, one step
 * a second; `flashInTurn` and `winkInTurn` give it opposite showing and hiding, and `Bout::play`
 * builds on the former. The step lists are captured by copy, but the nodes in them are plain
 * pointers, so they must live as long as `owner` runs the steps.
 */
#include "framework/Shows.h"

#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "constants/ObjectConstants.h"
#include "engine/scene/Particles.h"

namespace {

constexpr int STARS_Z = 100;

/// How far a spring has pulled a thing along its way: fast at first, and slowing to the end.
float pulled(float progress) {
    // The square of what is left makes the slowing: progress 0.5 gives 1 - 0.25 = 0.75, while 0
    // and 1 stay as they are.
    const float left = 1 - progress;
    return 1 - left * left;
}

}  // namespace

void playSteps(Node& owner, size_t count, float length, const std::function<void(size_t)>& begin,
               const std::function<void(size_t)>& end) {
    for (size_t i = 0; i < count; ++i) {
        // All steps are queued at once, each with its own delay. With a `length` of 0.5, step 1
        // begins at 1.5 seconds and ends at 2; a `length` above 1 would make neighbouring steps
        // overlap.
        owner.run(sequence(after(i + 0.5f, [begin, i] { begin(i); }), after(length, [end, i] { end(i); })));
    }
}

void flashInTurn(Node& owner, const ClueSteps& steps, const std::function<void(Node*)>& onLit) {
    const auto light = [steps, onLit](size_t i) {
        steps[i]->setVisible(true);
        if (onLit) onLit(steps[i]);
    };
    playSteps(owner, steps.size(), 0.5, light, [steps](size_t i) { steps[i]->setVisible(false); });
}

void winkInTurn(Node& owner, const ClueSteps& steps) {
    const auto hide = [steps](size_t i) { steps[i]->setVisible(false); };
    playSteps(owner, steps.size(), 0.25, hide, [steps](size_t i) { steps[i]->setVisible(true); });
}

void repeatEvery(Node& owner, float seconds, const Callback& show) {
    show();
    owner.run(forever(after(seconds, show)));
}

void blink(Node* node, float seconds) {
    node->run(forever(sequence(delay(seconds), toggleVisibility())));
}

Gradual riseOut(float seconds) {
    return std::make_unique<engine::Tween>(seconds, [](Node& node) {
        // Every position is reckoned from the captured start, so uneven frames add up no error and
        // progress 1 lands exactly one height up.
        return [&node, from = node.position(), height = node.boundsInParent().size.height](float progress) {
            node.setPosition({from.x, from.y + height * pulled(progress)});
        };
    });
}

void addStars(Node& owner, Vec2 position, float scale) {
    auto* stars = engine::make<engine::Particles>(Constants::Particle::STAR);
    stars->setPosition(position);
    stars->setScale(scale);
    stars->run(sequence(delay(2), removeSelf()));
    owner.addChild(stars, STARS_Z);
}

void burstStars(Node& owner, Vec2 position, float scale) {
    playSound(Sound::COLLISION, 0.7);
    addStars(owner, position, scale);
}

Bout Bout::onTelevision(Node* display) {
    return {display->child(ObjectName::BLUE), display->child(ObjectName::RED), {260, 420}, {380, 400}};
}

void Bout::play(Node& owner, const std::vector<int>& answer, std::function<void(Vec2)> onHit,
                Callback done) const {
    blue->child(ObjectName::OBJ)->setVisible(true);
    // Copies the bout, because the hits come after `play` has returned and a temporary `Bout`
    // would be gone.
    flashInTurn(owner, spell(answer, blue, red), [onHit, bout = *this](Node* boxer) {
        onHit(boxer == bout.blue ? bout.blueHit : bout.redHit);
    });
    // For four punches, the last lands at 3.5 seconds and its boxer hides at 4, so `done` follows
    // at 5.
    owner.run(after(answer.size() + 1, std::move(done)));
}
