/*
 * Runs a bat-and-ball game on the physics engine, with rules that overwrite the ball's velocity
 * after bounces. touch serves or steers, update looks for a miss, a goal or a stuck ball, and the
 * contact callbacks redirect the ball and send the opponent after it. The flags isPlaying,
 * isOnPaddle, launched and cleared decide which of these may act. A goal at stage 0 or 1 goes
 * through powerUp, which gives the opponent another body, and a goal at stage 2 wins.
 */
#include "phone/FirstGameLayer.h"

#include <cmath>

#include "constants/Constants.h"
#include "constants/MessageConstants.h"
#include "engine/platform/Device.h"

using engine::PhysicsBody;

// clang-format off
const PhysicsBody::Chain FirstGameLayer::CHALK_ERASER_1{{
    {-91.5, -35.5}, {-91.5, 35.5}, {0, 55.5}, {91.5, 35.5}, {91.5, -35.5}, {0, -55.5}, {-91.5, -35.5}}};
// Like the chain above, it ends on its first point, which closes the outline.
const PhysicsBody::Chain FirstGameLayer::CHALK_ERASER_3{{
    {-91.5, -120}, {-170, 0}, {-91.5, 35.5}, {91.5, 35.5}, {170, 0}, {91.5, -120}, {-91.5, -120}}};
// clang-format on

namespace {

// A restitution above 1 adds speed at a bounce; the velocityLimit set in setupObejct caps it.
constexpr PhysicsBody::Material RUBBERY{.density = 10, .restitution = 1.2, .friction = 5};

constexpr int PAGE_COUNT = 2;
// Stages count from 0, so goals at 0, 1 and 2 make the three that win.
constexpr int LAST_STAGE = 2;

constexpr float MIDDLE = 320;
constexpr float GOAL_LINE = 780;
constexpr float PADDLE_Y = 50;
constexpr float PADDLE_REACH = 200;
constexpr float ENEMY_REACH = 120;
/// On the canvas: touches below it move the paddle.
constexpr float PADDLE_BAND_TOP = 400;

constexpr Vec2 SERVE_SPOT{MIDDLE, 150};
constexpr Vec2 BACKSWING{0, -50};
constexpr float SERVE_DRIFT = 100;
constexpr float BALL_SPEED = 300;
constexpr float SLOW_SPEED = 50;
/// A paddle that is left in just the wrong place can trade the ball with a block for ever.
constexpr float LONGEST_RALLY = 90;
constexpr float BLOCK_SLOPE = 1.2f;

bool involves(const engine::Contact& contact, uint32_t category) {
    return contact.a.category == category || contact.b.category == category;
}

}  // namespace

bool FirstGameLayer::init() {
    if (!load(LAYER_NAME, PAGE_COUNT)) return false;
    setGravity({}, 2);
    ball = root->child(ObjectName::BALL);
    enemy = root->child(ObjectName::ENEMY_);
    message = root->child<Text>(ObjectName::MESSAGE);

    setupObejct(enemy, {Category::Enemy, Collision::Enemy, Contact::Enemy});
    setupObejct(me, {Category::Me, Collision::Me, Contact::Me});
    setupObejct(ball, {Category::Ball, Collision::Ball, Contact::Ball});
    for (int block : {1, 2})
        setupObejct(root->child(numbered(ObjectName::BLOCK, block)),
                    {Category::Block, Collision::Block, Contact::Block});
    scheduleUpdate();
    return true;
}

void FirstGameLayer::localize() {
    using namespace MessageConstants::FrameLayer;
    replaceTitleAndPages(Constants::ImageFileName::GAME_TITLE_EN_1, {EN_GAME_1_1, EN_GAME_1_2});
    message->setText(MESSAGE_EN);
}

void FirstGameLayer::setupObejct(Node* node, Masks masks) {
    // Only the ball is dynamic and turns. The paddle and the opponent are moved by actions, and
    // the blocks stay put.
    const bool isBall = masks.category == Category::Ball;
    attachBody(node, outlineOf(*node, masks.category), RUBBERY, masks, isBall).velocityLimit = BALL_SPEED;
}

// At stage 0, init gives the paddle and the opponent CHALK_ERASER_1. powerUp raises the stage
// before it asks, so the first addition is a circle and the second is CHALK_ERASER_3.
PhysicsBody::Outline FirstGameLayer::outlineOf(const Node& node, uint32_t category) const {
    if (category == Category::Block) return PhysicsBody::Box{node.size()};
    // After the first stage, the only new bodies are what the opponent takes up.
    if (stage == 1 || category == Category::Ball) return PhysicsBody::Circle{node.size().height / 2};
    return stage == LAST_STAGE ? CHALK_ERASER_3 : CHALK_ERASER_1;
}

void FirstGameLayer::startAnimation() {
    run(after(0.6, [this] { beginTutorial(); }));
}

void FirstGameLayer::finishTutorial() {
    ignoreInput(2);
    run(after(1, [this] { setup(); }));
}

void FirstGameLayer::setup() {
    scoreDisplay->setVisible(true);
    reset();
    setGravity({}, 1);
    // Cuts short the two seconds of finishTutorial: setup runs at second 1, so input returns at
    // 1.5.
    run(after(0.5, resumeInput));
    isPlaying = true;
}

void FirstGameLayer::reset() {
    ball->setPosition(SERVE_SPOT);
    ball->body()->velocity = {};
    ball->body()->spin = 0;
    // A steering move still under way would pull the paddle off the middle again.
    me->stopActions();
    me->setX(MIDDLE);
    isOnPaddle = true;
    launched = false;
    slowTime = rallyTime = 0;
    message->run(forever(sequence(fadeIn(1), fadeOut(1))));
}

void FirstGameLayer::touch(Vec2 point) {
    if (!isPlaying || cleared) return;
    // The shared block cannot be relied on to keep a second serve out: the menu ends it as it opens and
    // closes.
    if (isOnPaddle) return shoot();
    if (!launched || !steersPaddle(point)) return;
    me->stopActions();
    me->run(moveTo(0.1, {point.x, PADDLE_Y}));
}

void FirstGameLayer::touchMoved(Vec2 point) {
    if (!launched || cleared || !steersPaddle(point)) return;
    me->stopActions();  // or the rest of a tap's move would carry it past the finger
    me->setPosition({point.x, PADDLE_Y});
}

// With MIDDLE 320 and PADDLE_REACH 200, x must lie between 120 and 520, both excluded. A touch
// outside is dropped, not clamped to the edge.
bool FirstGameLayer::steersPaddle(Vec2 point) const {
    return point.y < PADDLE_BAND_TOP && std::abs(point.x - MIDDLE) < PADDLE_REACH;
}

void FirstGameLayer::shoot() {
    // Cleared before the swing, so another touch during it cannot serve twice.
    isOnPaddle = false;
    ignoreInput(0.7);
    message->stopActions();
    message->run(fadeOut(0.5));
    // The swing takes 0.5 + 0.2 seconds, as long as the input block, and the ball leaves only at
    // its end.
    me->run(sequence(moveBy(0.5, BACKSWING), moveBy(0.2, BACKSWING * -1), call([this] {
                         const bool toTheRight = engine::device().random() % 2;
                         ball->body()->velocity = {toTheRight ? SERVE_DRIFT : -SERVE_DRIFT, BALL_SPEED};
                         launched = true;
                         move();
                     })));
}

void FirstGameLayer::move() {
    // The wait and the move are both actions on enemy, so calls from further contacts are dropped
    // until the trip is over.
    if (enemy->hasActions()) return;
    enemy->run(after(0.5, [this] {
        // Read after the wait, so this is where the ball is half a second after the contact. The
        // target is x 440 or 200, nothing between.
        const float x = MIDDLE + (ball->position().x > MIDDLE ? ENEMY_REACH : -ENEMY_REACH);
        enemy->run(moveTo(0.5, {x, enemy->position().y}));
    }));
}

void FirstGameLayer::onContactBegin(const engine::Contact& contact) {
    if (involves(contact, Category::Me)) move();
}

void FirstGameLayer::onContactPostSolve(const engine::Contact& contact) {
    move();
    // Written after the solver has done its part, so these values replace its result. At a block,
    // (100, 250) becomes (100, 120) and goes on rising, while (-100, 250) becomes (-100, -120) and
    // turns down.
    Vec2& velocity = ball->body()->velocity;
    // Built from the horizontal speed, sign and all: the left block glances the ball on, and the right one
    // throws it back the way it came.
    if (involves(contact, Category::Block))
        velocity.y = (velocity.y >= 0 ? BLOCK_SLOPE : -BLOCK_SLOPE) * velocity.x;
    if (involves(contact, Category::Me)) velocity.y = BALL_SPEED;
    if (involves(contact, Category::Enemy)) velocity.y = -BALL_SPEED * (stage + 1);
}

void FirstGameLayer::update(float seconds) {
    // powerUp clears launched, so a ball still beyond the goal line is not counted again in the
    // next frame.
    if (!launched) return;
    const float y = ball->position().y;
    if (y < 0) return reset();
    if (y > GOAL_LINE) return stage == LAST_STAGE ? clearAnimation() : powerUp();

    const Vec2 velocity = ball->body()->velocity;
    const bool isSlow = std::abs(velocity.x) < SLOW_SPEED && std::abs(velocity.y) < SLOW_SPEED;
    // One faster frame starts this count afresh, so only an unbroken second of slowness resets the
    // ball. rallyTime runs on from the serve.
    slowTime = isSlow ? slowTime + seconds : 0;
    rallyTime += seconds;
    if (slowTime > 1 || rallyTime > LONGEST_RALLY) reset();
}

void FirstGameLayer::powerUp() {
    launched = false;
    ignoreInput(3);
    Node* angry = enemy->child(ObjectName::ANGRY);
    run(after(0.5, [angry] { angry->setVisible(true); }));
    black->run(sequence(delay(2), blackout(0.5)));
    // The curtain is opaque from second 2.5 to 3, so at 2.6 the opponent changes out of sight.
    run(after(2.6, [this, angry] {
        angry->setVisible(false);
        // The stage must rise first: it names the child to show, and outlineOf reads it for the
        // new body.
        Node* addition = enemy->child(numbered(++stage));
        addition->setVisible(true);
        setupObejct(addition, {Category::Enemy, Collision::Enemy, Contact::Enemy});
        reset();
    }));
}

void FirstGameLayer::clearAnimation() {
    cleared = true;
    ignoreInput(12.5);
    // launched is still true here, so further updates would find the ball past GOAL_LINE and win
    // again.
    unscheduleUpdate();
    playSoundAfter(2, Sound::CLAP);
    celebrateAfter(2);
}
