#include "tools/replay/Autoplay.h"

#include <algorithm>
#include <cmath>

#include "Common/BaseLayer.h"
#include "constants/ObjectConstants.h"
#include "tools/replay/Player.h"

namespace {

constexpr float PATIENCE_SECONDS = 600;
constexpr Vec2 CENTRE = CANVAS.centre();

bool isInSight(const Node* node) {
    return node && node->isShown() && !node->isTransparent();
}

Vec2 placeOf(const Node* node) {
    return node->boundsOnCanvas().centre();
}

/// Where the finger should be in this frame, if it should be down at all.
using Wish = std::optional<Vec2>;

/// Keeps the paddle under the ball. The same press serves.
Wish followBall(Node& game) {
    constexpr float REACH = 199;
    const float x = placeOf(game.find(ObjectName::BALL)).x;
    return Vec2{std::clamp(x, CENTRE.x - REACH, CENTRE.x + REACH), 300};
}

/// Steers the boy to the nearest thing in the sky, and with none in sight, back over the trampoline.
Wish chaseStationery(Node& game) {
    constexpr float NEAR_ENOUGH = 20;
    const float boy = placeOf(game.find(ObjectName::ME)).x;
    std::optional<float> nearest;
    for (int sky : {2, 3, 4}) {
        for (const Node* holder : game.find(numbered(sky))->children()) {
            const Node* thing = holder->find(ObjectName::OBJ);
            if (!isInSight(thing) || !thing->isOpaque()) continue;
            const float x = placeOf(thing).x;
            if (x < 0 || x > CANVAS.width) continue;
            if (!nearest || std::abs(x - boy) < std::abs(*nearest - boy)) nearest = x;
        }
    }
    const float way = nearest.value_or(CENTRE.x) - boy;
    if (std::abs(way) < NEAR_ENOUGH) return {};
    return CENTRE + Vec2{std::copysign(200.f, way), 0};
}

}  // namespace

void autoplay(Player& player) {
    Node* paddleGame = player.find("FirstGameLayer:");
    const Weak<Node> game = paddleGame ? paddleGame : player.find("SecondGameLayer:");
    if (!game) throw Player::Error("no mini-game is open (the top view is " + player.top() + ")");

    const auto wish = [&]() -> Wish {
        if (const Node* start = game->find(ObjectName::START); isInSight(start)) return placeOf(start);
        if (isInSight(game->find(ObjectName::FRAME))) return CENTRE;
        return paddleGame ? followBall(*game) : chaseStationery(*game);
    };

    // A press that lands while the game ignores input stays unheard, so the finger is lifted and put down
    // again five times a second. That also makes the taps.
    constexpr int FRAMES_PER_PRESS = 12;
    bool isDown = false;
    for (int frame = 0; game && game->isOnStage(); ++frame) {
        if (frame * Player::FRAME > PATIENCE_SECONDS) throw Player::Error("the mini-game does not end");
        const Wish point = wish();
        if (isDown && (!point || frame % FRAMES_PER_PRESS == 0)) {
            player.up();
            isDown = false;
        }
        if (point && !std::exchange(isDown, true)) player.down(*point);
        if (point) player.move(*point);
        player.frame();
    }
    player.up();
}
