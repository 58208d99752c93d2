/*
 * Fills a store page with two lists, the phone's games and a ranking of links, and answers taps on
 * them. What a game's button shows and does follows from the completed conditions, read through
 * `isInstalled` and `isWon`. `loadLayer` plays the reward for a won game once, guarded by a
 * condition of its own. The alert methods share one pattern: show or change the text, and hold
 * input back while it moves.
 */
#include "phone/PineappleStore.h"

#include "engine/ui/ScrollView.h"
#include "framework/GameScene.h"
#include "phone/GameLayer.h"
#include "phone/StoreInput.h"
#include "platform/NativeLauncher.h"

using namespace ObjectName;
using enum ConditionType;

namespace {

enum ListTag { TODAY = 1, RANKING = 2 };
enum ButtonTag { GO = 1, CANCEL = 2 };

constexpr Color OPEN_COLOR{0, 122, 255};
constexpr Color GET_COLOR{0, 192, 23};

using Url = NativeLauncher::Url;
constexpr std::array LINKS{
    Url::LIGHTHOUSE, Url::NIGHT_TRAIN, Url::BAKERY,    Url::GREENHOUSE, Url::OBSERVATORY,
    Url::TOY_SHOP,   Url::POST_OFFICE, Url::BATHHOUSE, Url::AQUARIUM,   Url::CLOCK_TOWER,
    Url::CAMPSITE,   Url::ATTIC,       Url::ORCHARD,
};
// Links and names are paired by position; this catches a missing entry, but not a changed order.
static_assert(LINKS.size() == PineappleStore::APP_NAMES_EN.size());

bool isInstalled(int app) {
    // Game 1 is there from the start, and any other number depends on `APP_INSTALLED`.
    return app == 1 || isComplete(APP_INSTALLED);
}

bool isWon(int app) {
    return isComplete(app == 1 ? PADDLE_GAME_WON : TRAMPOLINE_GAME_WON);
}

}  // namespace

bool PineappleStore::init() {
    if (!loadPage(LAYER_NAME)) return false;
    setWidgetEvent(child(BACK), [this] { close(); });
    setupTodaysApp();
    setupRankingApp();
    return present();
}

Node* PineappleStore::setupList(int tag) {
    auto* list = page()->childByTag<engine::ScrollView>(tag);
    list->setScrollBarWidth(5);
    return list;
}

void PineappleStore::setupTodaysApp() {
    Node* list = setupList(TODAY);
    for (int app = 1; app <= std::ssize(GAME_NAMES_EN); ++app) {
        Widget* entry = list->child<Widget>(numbered(app));
        Node* button = entry->child(BTN);
        button->child<Text>(LABEL)->setText(isInstalled(app) ? OPEN : GET);
        button->setColor(isInstalled(app) ? OPEN_COLOR : GET_COLOR);
        setWidgetEvent(entry, [this, app] { openApp(app); });
    }
}

void PineappleStore::openApp(int number) {
    // Before the whole game is cleared, an installed game opens until it is won, and then its
    // button does nothing. Game 2 without `APP_INSTALLED` leads to the password pad instead.
    if (isCleared() || (isInstalled(number) && !isWon(number)))
        showNextLayer(GameLayer::createWithItemType(ItemType{number}));
    else if (!isInstalled(number))
        showAlart();
}

void PineappleStore::setupRankingApp() {
    Node* list = setupList(RANKING);
    for (int i = 0; i < std::ssize(LINKS); ++i)
        setWidgetEvent(list->child<Widget>(numbered(i + 1)), [this, i] { showAlart(LINKS[i]); });
}

void PineappleStore::loadLayer() {
    // One call plays at most one reward. If both are due, the second waits for the next call.
    if (isWon(1) && !isComplete(PADDLE_REWARD_SHOWN))
        playReward(1, PADDLE_REWARD_SHOWN);
    else if (isWon(2) && !isComplete(TRAMPOLINE_REWARD_SHOWN))
        playReward(2, TRAMPOLINE_REWARD_SHOWN);
}

void PineappleStore::playReward(int number, ConditionType shown) {
    // Recorded before the animation, so another call meanwhile does not start it again.
    complete(shown);
    // Covers the whole picture sequence: 1.5 + 1 + 3 + 1 = 6.5 seconds.
    blockTouches(6.5);
    playSoundAfter(3.5, Sound::DOOR_OPEN_LIGHT);
    child(numbered(ACTION_, number))->run(sequence(delay(1.5), fadeIn(1), delay(3), fadeOut(1)));
}

void PineappleStore::close() {
    if (GameScene* scene = GameScene::current()) scene->removeObjectLayer();
}

void PineappleStore::showAlart() {
    page()->addChild(StoreInput::create());
}

void PineappleStore::showAlart(std::string link) {
    ignoreInput(0.5);
    Widget* alert = child(MESSAGE);
    alert->setVisible(true);
    alert->run(fadeIn(0.5));

    Node* card = alert->child(ALART);
    setWidgetEvent(alert, [=] { closeAlart(alert); });
    setWidgetEvent(card->childByTag<Widget>(CANCEL), [=] { closeAlart(alert); });
    // The handlers are set on each call because this one holds its own copy of the link.
    setWidgetEvent(card->childByTag<Widget>(GO), [=] {
        NativeLauncher::jumpUrl(link);
        closeAlart(alert);
    });
}

void PineappleStore::closeAlart(Widget* alert) {
    ignoreInput(0.5);
    // Hidden only after the fade, since hiding it at once would cut the fade short.
    alert->run(sequence(fadeOut(0.5), call([=] { alert->setVisible(false); })));
}

Text* PineappleStore::getAlartLabel() const {
    return child(ALART)->child(ALART)->child<Text>(LABEL);
}

void PineappleStore::showInstallMessage() {
    // Touches stay blocked well past the close at 3 seconds, so nothing can be tapped in between.
    blockTouches(10);
    PasswordMessage::show(getAlartLabel(), START_INSTALL, Color::RED);
    run(after(3, [this] { close(); }));
}

void PineappleStore::showErrorMessage() {
    PasswordMessage::showError(getAlartLabel(), ERROR_MESSAGE, DEFALUT_MESSAGE);
}
