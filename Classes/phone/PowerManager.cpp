/*
 * Turns a drag into a throw. `touch` marks the start, `touchMoved` works out the power and shows
 * it on gauge and arrow, and `touchEnded` throws or cancels. After a throw, `thrown` makes further
 * moves and releases do nothing until `cancelThrow` or a new gauge clears it.
 */
#include "phone/PowerManager.h"

#include <algorithm>
#include <cmath>

#include "Common/BaseLayer.h"
#include "Manager/SceneManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"

namespace {

constexpr int CONTROLS_Z = 100;
/// A drag of up to this power is a slip of the finger.
constexpr int SLIP_POWER = 20;
/// Beyond this power the throw is overdone, and weaker for it.
constexpr int OVERDONE_POWER = 120;

}  // namespace

void PowerManager::createPowerGauge(Node* parent) {
    thrown = false;
    gauge = PowerGauge::create();
    parent->addChild(gauge, CONTROLS_Z);
}

void PowerManager::createArrow(Node* parent) {
    arrow = engine::make<engine::Sprite>(Constants::ImageFileName::ARROW);
    arrow->setPosition({121, 131});
    arrow->setVisible(false);
    arrow->setScale(0.5);
    parent->addChild(arrow, CONTROLS_Z);
}

void PowerManager::touch(Vec2 point) {
    dragStart = point;
    // A tap without a move therefore ends as a slip.
    power = 0;
}

void PowerManager::touchMoved(Vec2 point) {
    if (thrown) return;
    dragPoint = point;
    // The shown power uses a factor of 6 and the throw one of 5. A level drag of 100 gives 600 /
    // 18 = power 33, but a throw at 500.
    const Vec2 velocity = (dragStart - point) * 6;
    engine::log::debug("x %f", velocity.x);
    engine::log::debug("y %f", velocity.y);
    engine::log::debug("power %d", power);
    setPower(velocity);
    setArrowRotation();
    if (gauge) gauge->setPower(power);
}

void PowerManager::touchEnded(Vec2 point) {
    if (thrown) return;
    if (power <= SLIP_POWER) return cancelThrow();
    throwBall((dragStart - point) * 5);
}

void PowerManager::setPower(Vec2 velocity) {
    constexpr int VELOCITY_PER_POWER = maxVelocity / PowerGauge::FULL_POWER;
    // Adds both axes instead of taking the length, so a diagonal drag counts for more than a level
    // one of the same length.
    power = static_cast<int>((std::abs(velocity.x) + std::abs(velocity.y)) / VELOCITY_PER_POWER);
}

void PowerManager::setArrowRotation() {
    if (!arrow) return;
    const Vec2 aim = dragStart - dragPoint;
    arrow->setVisible(true);
    arrow->setRotation(-std::atan2(aim.y, aim.x) / engine::RADIANS_PER_DEGREE);
    // From full power on, the arrow keeps the scale it last had.
    if (power < PowerGauge::FULL_POWER) arrow->setScale(static_cast<float>(power) / PowerGauge::FULL_POWER);
}

void PowerManager::throwBall(Vec2 velocity) {
    // Leaves before `thrown` is set, so a later drag can still throw.
    if (!ballNode || !ballNode->body()) return;
    ignoreInput();
    playSound(Sound::JUMP, 0.5);

    const auto limited = [](float speed) { return std::clamp<float>(speed, -maxVelocity, maxVelocity); };
    // A level drag of 360 is power 120 and throws at the full 1800. One of 400 is power 133: its
    // 2000 is cut to 1800 and then weakened to 1350.
    velocity = Vec2{limited(velocity.x), limited(velocity.y)} * (power > OVERDONE_POWER ? 0.75f : 1);
    engine::log::debug("velocity = %f, %f", velocity.x, velocity.y);
    ballNode->body()->velocity = velocity;
    SceneManager::getInstance()->setGravity({0, -980}, 1);

    thrown = true;
    engine::log::debug("投球数 %d", ++throwCount);
}

void PowerManager::cancelThrow() {
    thrown = false;
    if (gauge) gauge->setPower(0);
    if (arrow) arrow->setVisible(false);
}

void PowerManager::setBallPosition(Vec2 point) {
    if (!ballNode) return;
    ballNode->setPosition({std::clamp(point.x, 0.f, CANVAS.width), std::clamp(point.y, 0.f, CANVAS.height)});
}
