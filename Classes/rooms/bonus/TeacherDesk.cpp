/*
 * Turns the notebook's pages by tap and hands out the second score on the way.
 */
#include "rooms/bonus/TeacherDesk.h"

#include "Manager/ItemManager.h"

using namespace ObjectName;

namespace {

constexpr int PAGES = 5;
constexpr int SCORE_PAGE = 4;

}  // namespace

bool TeacherDesk::init() {
    if (!loadPage(LAYER_NAME)) return false;
    score = child(ITEM);
    setWidgetEvent(page(), [this] { turnPage(); });
    return present();
}

void TeacherDesk::turnPage() {
    playSound(Sound::PAPER);
    // While the score is still there, a tap on its page takes it instead of turning on.
    if (openPages == SCORE_PAGE && !isGot(ItemType::SECOND_SCORE)) return takeScore();

    // Runs from 0 to 5 and round again: after page 5, 6 % 6 gives 0 and every page is hidden.
    openPages = (openPages + 1) % (PAGES + 1);
    for (int number = 1; number <= PAGES; ++number) child(numbered(number))->setVisible(number <= openPages);
    score->setVisible(openPages == SCORE_PAGE && !isGot(ItemType::SECOND_SCORE));
}

void TeacherDesk::takeScore() {
    touchBlock(0.2);
    // With a full item bar the score stays on its page.
    if (isBarFull()) return;
    score->run(
        sequence(fadeOut(0.2), call([] { ItemManager::getInstance()->addItem(ItemType::SECOND_SCORE); })));
}
