/*
 * Flies a plane past the window frame by frame and lets the net catch it, while a bonus animal may
 * jump behind the sill. Using the net stops input until the plane next crosses the net; the catch
 * then trades the items and gives input back.
 */
#include "rooms/front/Blind.h"

using namespace ObjectName;

namespace {

constexpr float PLANE_SPEED = 100;
constexpr float NET_LEFT = 110, NET_RIGHT = 170;
/// The jumping animal is within reach above this.
constexpr float SILL = 350;

}  // namespace

bool Blind::init() {
    if (!loadPage(LAYER_NAME)) return false;
    plane = child(PLANE);
    net = child(NET);
    animal = child(ANIMAL);

    onUse(ItemType::NET, page(), [this] {
        ignoreInput();  // until the plane comes round
        net->run(fadeIn(0.5));
    });
    setBonusGameItem(ItemType::RED_KANGAROO, animal);
    if (animal->isVisible()) startJumping();
    return present();
}

void Blind::loadLayer() {
    plane->setOpaque(!isGot(ItemType::PAPER_PLANE));
    // The frame update serves both the plane and the animal, so either is reason enough to run it.
    if (plane->isOpaque() || animal->isVisible()) scheduleUpdate();
}

void Blind::update(float seconds) {
    // An animal that is fading or gone has been found already.
    animal->setTouchEnabled(animal->position().y > SILL && animal->isOpaque());

    const float x = plane->position().x - PLANE_SPEED * seconds;
    // From 600 down to -50 at 100 a second, a lap takes about 6.5 seconds.
    plane->setX(x < -50 ? 600 : x);
    if (x > NET_LEFT && x < NET_RIGHT && net->isOpaque()) catchPlane();
}

void Blind::startJumping() {
    const auto soundNextJump = [] { playSoundAfter(1, Sound::JUMP); };
    // Each call sounds one second later, matching the delay before the leap; this one serves the
    // first jump, the call at the end of the loop each later one.
    soundNextJump();
    animal->run(forever(
        sequence(delay(1), moveTo(2, {256, 700}), delay(0.1), moveTo(2, {256, 250}), call(soundNextJump))));
}

void Blind::catchPlane() {
    exchange({ItemType::NET}, ItemType::PAPER_PLANE);
    resumeInput();
    net->run(fadeOut(0.2));
    plane->run(fadeOut(0.2));
    unscheduleUpdate();
}
