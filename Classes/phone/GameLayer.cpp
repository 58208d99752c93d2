/*
 * Hosts one game as a child and hands touches and physics contacts on to it. The game is chosen
 * once, in initWithItemType.
 */
#include "phone/GameLayer.h"

#include "phone/FirstGameLayer.h"
#include "phone/SecondGameLayer.h"

namespace {

constexpr float BAR_HEIGHT = (CANVAS.height - VIEW.height) / 2;

}  // namespace

bool GameLayer::initWithItemType(ItemType number) {
    if (!loadPage(LAYER_NAME)) return false;
    // Any number other than TRAMPOLINE_GAME gives the paddle game.
    if (number == TRAMPOLINE_GAME) {
        hostedGame = SecondGameLayer::create();
    } else {
        hostedGame = FirstGameLayer::create();
    }
    addChild(hostedGame);
    return true;
}

void GameLayer::touch(Vec2 point) {
    const bool isBetweenBars = point.y > BAR_HEIGHT && point.y < BAR_HEIGHT + VIEW.height;
    // Only the start of a touch must lie between the bars. Moves and ends pass from anywhere, so a
    // drag may leave the field.
    if (hostedGame && isBetweenBars) hostedGame->touch(point);
}

void GameLayer::touchMoved(Vec2 point) {
    if (hostedGame) hostedGame->touchMoved(point);
}

void GameLayer::touchEnded(Vec2 point) {
    if (hostedGame) hostedGame->touchEnded(point);
}

void GameLayer::onContactBegin(const engine::Contact& contact) {
    if (hostedGame) hostedGame->onContactBegin(contact);
}

void GameLayer::onContactSolve(const engine::Contact& contact) {
    if (hostedGame) hostedGame->onContactPostSolve(contact);
}

void GameLayer::close(Callback done) {
    ObjectLayer::close(std::move(done));
    // The constructor of MiniGame switched the music, and the host switches it back.
    SoundManager::getInstance()->changeBackGroundMusic(Sound::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
}
