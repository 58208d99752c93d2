/*
 * Runs the phone's home screen from the saved progress, which decides the icons that react, how
 * bright the second game's icon is and which one-off scene plays. init builds the page and its
 * bars; loadLayer reads the conditions again and starts the install or a reward when one is due,
 * marking it complete so that a later call passes it by. Touches go to the pass code display as
 * long as the phone is locked.
 */
#include "phone/SmartPhoneLayer.h"

#include "engine/ui/Slider.h"
#include "phone/GameAction2.h"
#include "phone/GameLayer.h"
#include "phone/StoreInput.h"
#include "rooms/front/BlindAction.h"

using namespace ObjectName;
using enum ConditionType;

namespace {

constexpr uint8_t DIM = 128;
constexpr uint8_t BRIGHT = 255;

/// Sets an icon's grey and its opacity alike.
void setBrightness(Node* icon, uint8_t level) {
    icon->setColor({level, level, level});
    icon->setOpacity(level);
}

bool isWhite(Color color) {
    return color.r == BRIGHT && color.g == BRIGHT && color.b == BRIGHT;
}

}  // namespace

bool SmartPhoneLayer::init() {
    if (!loadPage(LAYER_NAME)) return false;
    if (!isComplete(PHONE_UNLOCKED)) {
        passCodeDisplay = PassCodeDisplay::create();
        addChild(passCodeDisplay);
    }
    icon2 = child(numbered(ICON, 2));
    icon3 = child(numbered(ICON, 3));
    gauge = child(GAUGE);

    setupIcons();
    createStatusBar();
    return present();
}

void SmartPhoneLayer::setupIcons() {
    setWidgetEvent(icon2, [this] { showNextLayer(GameLayer::createWithItemType(GameLayer::PADDLE_GAME)); });
    setWidgetEvent(icon3, [this] {
        // The icon's colour serves as the state: it stays at grey 128 until the install has run,
        // and only full white opens the game. Before that a tap lays the store's pad on the phone.
        if (!isWhite(icon3->color())) return addChild(StoreInput::create());
        showNextLayer(GameLayer::createWithItemType(GameLayer::TRAMPOLINE_GAME));
    });
}

void SmartPhoneLayer::createStatusBar() {
    statusBar = addSceneFile(STATUS_BAR);
    statusBar->setY(VIEW.height - 30);
    statusBar->setOpacity(TRANSPARENT);
    statusBar->run(fadeIn(0.2));
}

void SmartPhoneLayer::loadLayer() {
    // A won game's icon stops reacting until isCleared() holds, after which it can be played
    // again.
    icon2->setTouchEnabled(!isComplete(PADDLE_GAME_WON) || isCleared());
    icon3->setTouchEnabled(!isComplete(TRAMPOLINE_GAME_WON) || isCleared());
    // On the call that starts the install, APP_INSTALLED is not yet set at this point, so the icon
    // is left at 128, the level from which brightenIcon raises it.
    setBrightness(icon3, isComplete(APP_INSTALLED) ? BRIGHT : DIM);

    if (isComplete(STORE_PASSWORD_ENTERED) && !isComplete(APP_INSTALLED)) {
        complete(APP_INSTALLED);
        startInstall();
    }

    // One call plays one reward at most. If both are due, the paddle game's comes first and the
    // other waits for a later call.
    if (isComplete(PADDLE_GAME_WON) && !isComplete(PADDLE_REWARD_SHOWN))
        playReward(GameAction2::create(), 6, PADDLE_REWARD_SHOWN);
    else if (isComplete(TRAMPOLINE_GAME_WON) && !isComplete(TRAMPOLINE_REWARD_SHOWN))
        playReward(BlindAction::create(), 7, TRAMPOLINE_REWARD_SHOWN);
}

void SmartPhoneLayer::playReward(Node* overlay, float seconds, ConditionType shown) {
    blockTouches(seconds);
    addChild(overlay);
    complete(shown);
    // The bar is out of sight from 2.5 to 5.5 seconds and fully back at 6.5.
    statusBar->run(sequence(delay(1.5), fadeOut(1), delay(3), fadeIn(1)));
}

void SmartPhoneLayer::startInstall() {
    icon3->child(LABEL)->setOpacity(TRANSPARENT);
    run(after(0.5, [this] { fillGauge(); }));
    run(after(5, [this] { brightenIcon(); }));
}

void SmartPhoneLayer::fillGauge() {
    ignoreInput(5);
    icon3->setColor({DIM, DIM, DIM});
    icon3->run(scaleTo(0.2, 0.8));
    gauge->run(sequence(delay(0.5), fadeIn(0.2)));

    const auto showPercent = [this](int percent) {
        gauge->child<Text>("%")->setText(std::to_string(percent) + "%");
        gauge->child<engine::LoadingBar>(GAUGE)->setPercent(percent);
    };
    // The count starts at 0.7 seconds, just as the gauge has faded in (0.5 + 0.2), and adds one
    // percent every 0.04 seconds: i = 50 shows 51% at 2.7 seconds.
    for (int i = 0; i < 100; ++i) run(after(0.7f + 0.04f * i, [=] { showPercent(i + 1); }));
}

void SmartPhoneLayer::brightenIcon() {
    gauge->setVisible(false);
    // i runs from 0 to 127, which takes 1.27 seconds. The last step reaches 255 and so makes
    // isWhite true, and the label ends at 254, still within a byte.
    for (int i = 0; DIM + i <= BRIGHT; ++i) {
        run(after(0.01f * i, [this, i] {
            setBrightness(icon3, DIM + i);
            icon3->child(LABEL)->setOpacity(2 * i);
        }));
    }
}

PassCodeDisplay* SmartPhoneLayer::lockScreen() const {
    // The condition is asked before the pointer, so a display that still exists gets no more
    // touches once the phone is unlocked.
    return isComplete(PHONE_UNLOCKED) ? nullptr : passCodeDisplay.get();
}

void SmartPhoneLayer::touch(Vec2 point) {
    if (PassCodeDisplay* lock = lockScreen()) lock->touch(point);
}

void SmartPhoneLayer::touchMoved(Vec2 point) {
    if (PassCodeDisplay* lock = lockScreen()) lock->touchMoved(point);
}

void SmartPhoneLayer::touchEnded(Vec2 point) {
    if (PassCodeDisplay* lock = lockScreen()) lock->touchEnded(point);
}

void SmartPhoneLayer::close(Callback done) {
    statusBar->run(fadeOut(0.2));
    if (PassCodeDisplay* lock = lockScreen()) lock->close();
    ObjectLayer::close(std::move(done));
}
