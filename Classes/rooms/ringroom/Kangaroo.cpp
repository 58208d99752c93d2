/*
 * Stages a boxing match chosen in init(): the real bout if the glove has been used, a one-sided
 * one if only the hammer has, and none while flg is set. Both end in close(), which shows the
 * outcome, sets flg and leaves. RingRoom reads flg to show who is down, and clears it when the
 * player looks at something else.
 */
#include "rooms/ringroom/Kangaroo.h"

#include "framework/Shows.h"
#include "rooms/front/FrontLockerInput1.h"

using namespace ObjectName;

namespace {

constexpr Vec2 BLUE_HIT{220, 470}, RED_HIT{420, 450};

}  // namespace

bool Kangaroo::init() {
    if (!loadPage(LAYER_NAME)) return false;
    kangaroo = child(ANIMAL);
    glove = child(OBJ);
    blue = child(BLUE);

    onUse(ItemType::GLOVE, page(), [this] {
        if (kangaroo->isVisible()) giveGlove();
    });
    if (!flg && !isCleared()) {
        if (isUsed(ItemType::GLOVE)) {
            start();
        } else if (isUsed(ItemType::HAMMER)) {
            boxOneSided();
        }
    }
    return present();
}

void Kangaroo::loadLayer() {
    child(DOWN)->setOpaque(isUsed(ItemType::GLOVE) && flg);
    glove->setOpaque(isUsed(ItemType::GLOVE));
    // Reads the glove's opacity, so the line above must come first. With the hammer used, no glove
    // and flg set, the kangaroo is hidden: it has just lost.
    kangaroo->setVisible((isUsed(ItemType::HAMMER) && !flg) || glove->isOpaque());
}

void Kangaroo::boxOneSided() {
    const auto punch = [this] {
        blue->setVisible(!blue->isVisible());
        if (blue->isVisible()) showParticle(BLUE_HIT);
    };
    // Ten flips, 0.5 seconds apart, make five punches in 5 seconds and leave the picture as it
    // was.
    blue->run(sequence(repeat(10, after(0.5, punch)), call([this] { close(); })));
}

void Kangaroo::giveGlove() {
    blue->setVisible(false);
    // Also drops the close() waiting at the end of the one-sided bout, which would otherwise cut
    // the real one short.
    blue->stopActions();
    place(ItemType::GLOVE, glove);
    run(after(1, [this] { start(); }));
}

void Kangaroo::start() {
    const Bout bout{blue, child(RED), BLUE_HIT, RED_HIT};
    bout.play(
        *this, FrontLockerInput1::CORRECT_ARRAY, [this](Vec2 hit) { showParticle(hit); },
        [this] { close(); });
}

void Kangaroo::close() {
    ignoreInput(1.5);
    playSoundAfter(1.5, Sound::GONG_END, 0.7);
    // With the glove both pictures end opaque, without it both transparent, which agrees with what
    // loadLayer draws once flg is set.
    for (Widget* picture : {kangaroo, child(DOWN)})
        picture->run(fadeTo(1, glove->isOpaque() ? OPAQUE : TRANSPARENT));
    run(after(1.5, [] { flg = true; }));
    leaveAfter(1.5);
}

void Kangaroo::showParticle(Vec2 position) {
    burstStars(*this, position, 0.5);
}
