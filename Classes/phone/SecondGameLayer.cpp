/*
 * Plays a game in rounds: `jump` leads to `enterSky`, `launch`, `fall` and `land`, which starts
 * the next jump until all the pieces are collected. The steps are chained by delays and actions,
 * with scenery changed while `black` covers the screen, so their times depend on one another.
 * Physics carries the boy only in the sky; elsewhere actions move him. `steering` is set by
 * touches and applied by a timer of its own.
 */
#include "phone/SecondGameLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Common/Common.h"
#include "constants/Constants.h"
#include "constants/MessageConstants.h"

using engine::PhysicsBody;

namespace {

constexpr PhysicsBody::Material MATERIAL{.density = 10, .restitution = 0.1, .friction = 10};

constexpr int PAGE_COUNT = 4;
constexpr int LAYER_COUNT = 4;

constexpr float MIDDLE = 320;
constexpr float STEERING_REACH = 280;
constexpr float STEERING_SPEED = 180;
constexpr float TRAMPOLINE_REACH = 120;
constexpr Vec2 ON_TRAMPOLINE{MIDDLE, 190};

// Heights of the boy.
constexpr float OUT_OF_SIGHT = 1236;
constexpr float LANDING_Y = 136;
// Lies above `FALLEN_Y`, so a boy waiting for his launch does not count as fallen.
constexpr float LAUNCH_Y = -220;
constexpr float FALLEN_Y = -300;

constexpr Vec2 GRAVITY{0, -980};
constexpr Vec2 LAUNCH_VELOCITY{0, 1300};
constexpr float FLYING_WORLD_SPEED = 0.8f;
constexpr float RESTING_WORLD_SPEED = 0.6f;

/// Where each piece of stationery flies in the intro.
constexpr std::array<Vec2, 5> SCATTER = {{{-100, 100}, {-100, 600}, {320, 1236}, {740, 600}, {740, 100}}};
// Taken from the table, so the pieces scattered and the score needed to win stay equal.
constexpr int FULL_SCORE = SCATTER.size();

}  // namespace

bool SecondGameLayer::init() {
    if (!load(LAYER_NAME, PAGE_COUNT)) return false;
    setGravity({}, 0);
    for (int layer = 1; layer <= LAYER_COUNT; ++layer) stageLayers.push_back(root->child(numbered(layer)));
    trampoline = ground()->child(ObjectName::OBJ);
    tearfulFace = me->child(ObjectName::FACE);

    Node* bird = stageLayers[2]->child(numbered(1));
    // Crosses in five seconds, then returns to the left edge in no time, beyond view.
    bird->run(forever(sequence(delay(0.1), moveTo(5, {740, 600}), moveTo(0, {-100, 500}))));

    scheduleUpdate();
    // Kept apart from `update`, so steering goes on while the fall check is unscheduled.
    steeringTimer = engine::scheduler().every(
        0, [this](float seconds) { update2(seconds); }, this);
    setupObejct(me, {Category::ME, Collision::ME, Contact::ME});
    return true;
}

void SecondGameLayer::localize() {
    using namespace MessageConstants::FrameLayer;
    replaceTitleAndPages(Constants::ImageFileName::GAME_TITLE_EN_2,
                         {EN_GAME_2_1, EN_GAME_2_2, EN_GAME_2_3, EN_GAME_2_4});
}

void SecondGameLayer::collision() {
    ignoreInput(2);
    showParticle({me->position().x + 100, 80});
}

void SecondGameLayer::setupObejct(Node* node, Masks masks) {
    // Only the boy gets a body that moves; the things to collect stay put.
    attachBody(node, PhysicsBody::Box{node->size()}, MATERIAL, masks, masks.category == Category::ME);
}

// ---- The story

void SecondGameLayer::startAnimation() {
    blockTouches(5);
    run(after(1, [this] { runOver(); }));
}

void SecondGameLayer::runOver() {
    root->child(ObjectName::BEAR)->run(sequence(moveBy(1, {-300, 0}), delay(1), moveBy(1, {-600, 0})));
    playSoundAfter(1.2, Sound::CAR, 0.7);
    playSoundAfter(2.2, Sound::COLLISION);
    run(after(2.2, [this] { scatter(); }));
    // Fades out from 4 to 4.5 seconds and stays dark until 5, when the scenery changes. The
    // tutorial starts at 5.5, once the picture is back.
    black->run(sequence(delay(4), blackout(0.5)));
    run(after(5, [this] {
        me->setPosition(ON_TRAMPOLINE);
        for (Node* node : {tearfulFace, trampoline, scoreDisplay}) node->setVisible(true);
    }));
    run(after(5.5, [this] { beginTutorial(); }));
}

void SecondGameLayer::scatter() {
    const auto tumble = [](Node* node, float seconds, Vec2 to) {
        node->setVisible(true);
        node->run(together(moveTo(seconds, to), rotateTo(seconds, 720)));
    };
    for (int i = 0; i < FULL_SCORE; ++i)
        tumble(root->child(numbered(ObjectName::ITEM, i + 1)), 1.5, SCATTER[i]);
    tumble(me, 2, {MIDDLE, OUT_OF_SIGHT});
}

void SecondGameLayer::finishTutorial() {
    ignoreInput(3);
    // Opens steering before the first jump, though input itself is held back until 3.
    run(after(1.2, [this] { setup(); }));
    run(after(3, [this] { jump(); }));
}

void SecondGameLayer::setup() {
    isPlaying = true;
}

// ---- Steering

bool SecondGameLayer::onTouchBegan(const Touch& touch) {
    onTouchMoved(touch);
    return true;
}

void SecondGameLayer::onTouchMoved(const Touch& touch) {
    steer(touch.location.x < MIDDLE ? Steering::LEFT : Steering::RIGHT);
}

void SecondGameLayer::onTouchEnded(const Touch&) {
    steer(Steering::NONE);
}

void SecondGameLayer::steer(Steering direction) {
    // While `isBusy` is set, even a lifted finger is ignored. That is why `hitGround` and
    // `clearAnimation` reset `steering` themselves.
    if (isPlaying && !isBusy) steering = direction;
}

void SecondGameLayer::update2(float seconds) {
    if (isBusy) return;
    // The enum values -1, 0 and 1 serve as the sign: half a second to the left moves him by -90.
    // The clamp keeps x from 40 to 600.
    const float x = me->position().x + static_cast<int>(steering) * STEERING_SPEED * seconds;
    me->setX(std::clamp(x, MIDDLE - STEERING_REACH, MIDDLE + STEERING_REACH));
}

// ---- A round

void SecondGameLayer::jump() {
    setGravity({}, RESTING_WORLD_SPEED);
    playSound(Sound::JUMP);
    // Also ends the endless spin begun in `enterSky`, which would otherwise turn him on the ground
    // too.
    me->stopActions();
    me->setRotation(0);
    me->run(moveTo(1.5, {me->position().x, OUT_OF_SIGHT}));
    black->run(sequence(after(1.5, [] { ignoreInput(1); }), blackout(0.5)));
    // He is out of sight at 1.5 seconds and the screen is black at 2, when the sky replaces the
    // ground.
    run(after(2, [this] { enterSky(); }));
}

void SecondGameLayer::enterSky() {
    // This also switches `onContactBegin` on, as it ignores contacts while the ground is visible.
    ground()->setVisible(false);
    Node* sky = getNextLayer();
    sky->setVisible(true);
    for (int number : {1, 2}) {
        const Node* holder = sky->find(numbered(number));
        // Things collected in an earlier round are gone from the tree, so a missing one is passed
        // over.
        if (Node* item = holder ? holder->find(ObjectName::OBJ) : nullptr)
            setupObejct(item, {Category::ENEMY, Collision::ENEMY, Contact::ENEMY});
    }

    me->setOpacity(TRANSPARENT);
    me->setY(LAUNCH_Y);
    me->run(forever(rotateBy(2, 360)));
    run(after(1.5, [this] { launch(); }));
}

Node* SecondGameLayer::getNextLayer() const {
    // The skies hold two, one and two things, and each is flown until it is empty.
    return stageLayers[score > 2 ? 3 : score > 1 ? 2 : 1];
}

void SecondGameLayer::launch() {
    setGravity(GRAVITY, FLYING_WORLD_SPEED);
    me->body()->velocity = LAUNCH_VELOCITY;
    me->run(fadeIn(0.2));
    // The fall check returns after `fall` has switched it off for the last round.
    run(after(2, [this] { scheduleUpdate(); }));
}

void SecondGameLayer::onContactBegin(const engine::Contact& contact) {
    if (ground()->isVisible()) return;
    // The contact may name the two bodies in either order, so the item is told by its node's name.
    PhysicsBody& body = contact.a.node()->name() == ObjectName::OBJ ? contact.a : contact.b;
    body.category = 0;  // so that it counts once
    body.node()->stopActions();
    body.node()->run(sequence(fadeOut(0.5), removeSelf()));

    playSound(Sound::ITEM_GET2);
    scoreDisplay->child<Text>(ObjectName::LABEL)->setText(Vesk::Common::to_string(++score));
}

void SecondGameLayer::update(float) {
    if (me->position().y < FALLEN_Y) fall();
}

void SecondGameLayer::fall() {
    // Without this, each further frame below the limit would start another fall.
    unscheduleUpdate();
    // With no gravity and no velocity left, the action below alone brings him down.
    setGravity({}, RESTING_WORLD_SPEED);
    ignoreInput(2);
    me->body()->velocity = {};

    black->run(sequence(delay(0.5), blackout(0.5)));
    // Falls in the dark from 1 to 1.5 seconds, and puts him at the top before the descent starts
    // at 2.
    run(after(1.5, [this] {
        for (Node* layer : stageLayers) layer->setVisible(layer == ground());
        me->setY(OUT_OF_SIGHT);
    }));
    // The move is relative with no sideways part, so the player can still steer him towards the
    // trampoline. It covers 136 - 1236 = -1100.
    me->run(sequence(delay(2), moveBy(2, {0, LANDING_Y - OUT_OF_SIGHT}), call([this] { land(); })));
}

void SecondGameLayer::land() {
    // Tested first, so with everything collected it does not matter where he lands.
    if (score == FULL_SCORE) return clearAnimation();
    // He must be strictly between x 200 and 440; at 200 exactly he misses.
    if (std::abs(me->position().x - MIDDLE) < TRAMPOLINE_REACH) return jump();
    hitGround();
}

void SecondGameLayer::hitGround() {
    ignoreInput(2);
    isBusy = true;
    steering = Steering::NONE;
    me->stopActions();
    // Takes 0.2 + 0.5 + 0.2 + 0.5 = 1.4 seconds. The jump at 1.7 stops his actions, so a longer
    // sequence would be cut off.
    me->run(sequence(moveBy(0.2, {0, -50}), call([this] { showParticle(me->position()); }), fadeOut(0.5),
                     moveTo(0.2, ON_TRAMPOLINE), call([this] { me->setRotation(0); }), fadeIn(0.5)));
    run(after(1.7, [this] {
        jump();
        isBusy = false;
    }));
}

void SecondGameLayer::clearAnimation() {
    // Not cleared again, so he cannot be steered during the ending.
    isBusy = true;
    steering = Steering::NONE;
    trampoline->setVisible(false);
    me->stopActions();
    me->setRotation(0);
    tearfulFace->run(fadeOut(1));
    blockTouches(9.5);
    playSound(Sound::CLAP);
    celebrateAfter(1);
}
