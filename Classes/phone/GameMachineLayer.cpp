/*
 * Puts the English title pictures on both games and the menu's two labels, all or none: one null
 * pointer stops it.
 */
#include "phone/GameMachineLayer.h"

#include "constants/Constants.h"

using namespace ObjectName;
using namespace Constants::ImageFileName;

void GameMachineLayer::localize() {
    if (!firstGame || !secondGame || !menu) return;
    firstGame->child<Widget>(TITLE)->setImage(GAME_TITLE_EN_1);
    secondGame->child<Widget>(TITLE)->setImage(GAME_TITLE_EN_2);
    menu->child<Widget>(numbered(LABEL, 1))->setImage(GAME_TITLE_EN_1);
    menu->child<Widget>(numbered(LABEL, 2))->setImage(GAME_TITLE_EN_2);
}
