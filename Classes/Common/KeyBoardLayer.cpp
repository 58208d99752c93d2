/*
 * Wires the keys of a scene file to type(), which edits `input`, and slides the panel in and out.
 * The layer stores the digits but reports nothing itself: its user reads getInput(). show() and
 * close() leave the input in place, apart from a full but wrong one.
 */
#include "Common/KeyBoardLayer.h"

#include "Manager/Verbs.h"
#include "constants/ObjectConstants.h"

using namespace ObjectName;

namespace {

constexpr float SLIDE_SECONDS = 0.2f;
constexpr int HELD_OPACITY = 51;

// A height of 0 puts the panel just below the screen, and its own height brings it fully into
// view.
engine::Action slideTopEdgeTo(float height) {
    return moveTo(SLIDE_SECONDS, {CANVAS.centre().x, height});
}

}  // namespace

bool KeyBoardLayer::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    Node* rootNode = addSceneFile(LAYER_NAME);
    keyPanel = rootNode->child(KEY);

    setWidgetEvent(rootNode->child<Widget>(CLOSE), [this] { close(); });
    for (const char* name : {BACK, OK}) setupButton(keyPanel->child<Widget>(name));
    // Digit keys are found by tag but typed by name, so each one's name must be the digit itself.
    for (int digit = 0; digit <= 9; ++digit) setupButton(keyPanel->childByTag<Widget>(digit));
    return true;
}

void KeyBoardLayer::setupButton(Widget* key) {
    key->onTouch([this, key, shade = key->child(BLACK)](Widget::Phase phase) {
        if (phase == Widget::Phase::Moved) return;
        if (phase == Widget::Phase::Began) {
            playSound(Sound::VANITY_BTN, 0.5);
            return shade->run(fadeTo(0.1, HELD_OPACITY));
        }
        // Stops the darkening first, or it would go on after the reset. A cancelled touch clears
        // the shade too, but types nothing.
        shade->stopActions();
        shade->setOpacity(TRANSPARENT);
        if (phase == Widget::Phase::Ended) type(key->name());
    });
}

void KeyBoardLayer::type(const std::string& keyName) {
    if (keyName == OK) {
        close();
    } else if (keyName == BACK) {
        if (!input.empty()) input.pop_back();
    } else if (input.size() < maxDigits) {
        input += keyName;
    }
}

void KeyBoardLayer::show() {
    ignoreInput(SLIDE_SECONDS);
    keyPanel->run(slideTopEdgeTo(keyPanel->size().height));
    setVisible(true);
}

void KeyBoardLayer::close() {
    // The delay leaves the wrong input readable for a second after closing.
    if (input.size() == maxDigits && input != PASSCODE) run(after(1, [this] { input.clear(); }));
    // Moves add up, so a second tap during the slide would leave the panel too low.
    keyPanel->stopActions();
    keyPanel->run(sequence(slideTopEdgeTo(0), call([this] { setVisible(false); })));
}
