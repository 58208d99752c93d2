/*
 * Builds a hint card, fades it in over the layer below and takes it away again on a tap. The
 * constructor and destructor bracket the card's life with a flag in GameManager and with hiding
 * and showing ads, so both stay right however the card is removed.
 */
#include "screens/HintViewLayer.h"

#include "Manager/AdManager.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "data/Hint.h"

namespace Name = Constants::HintViewLayer;

namespace {

constexpr float FADE_SECONDS = 1;
constexpr float BOTTOM_MARGIN = 100;
constexpr float TEXT_SCALE = 0.98f;

}  // namespace

HintViewLayer* HintViewLayer::create(Hint* hint) {
    return engine::createWith<HintViewLayer>(&HintViewLayer::init, hint);
}

HintViewLayer::HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(true);
    AdManager::getInstance()->hideNativeMovie();
}

HintViewLayer::~HintViewLayer() {
    GameManager::getInstance()->setHintViewFlg(false);
    AdManager::getInstance()->showPanelView();
}

bool HintViewLayer::init(Hint* hint) {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    // Counted once per layer that gets past the base init, so opening the same hint twice adds
    // two.
    DataManager::getInstance()->saveHintCount(DataManager::getInstance()->getHintCount() + 1);
    // A video may have paused it.
    SoundManager::getInstance()->resumptionMusci();

    Node* rootNode = addSceneFile(Name::NAME);
    rootNode->setOpacity(TRANSPARENT);
    rootNode->run(fadeIn(0.5));
    setSize(rootNode->size());
    setY(BOTTOM_MARGIN);
    run(fadeIn(FADE_SECONDS));

    texture = rootNode->child(Name::TEXTURE);
    texture->setOpacity(TRANSPARENT);
    texture->run(fadeIn(FADE_SECONDS));
    Text* text = texture->child<Text>(Name::TEXT);
    text->setText(hint->getHintText());
    text->setScale(TEXT_SCALE);
    CsvManager::getInstance()->getCsvData(Hint::TABLE)->output();

    // Repeats the constructor's request once the card has fully appeared.
    run(after(FADE_SECONDS, [] { AdManager::getInstance()->hideNativeMovie(); }));
    setWidgetEvent(texture->child<Button>(Name::CLOSE), [this] { close(); });
    return true;
}

void HintViewLayer::close() {
    // Covers the whole fade, so a second tap cannot start another close while the removal is
    // pending.
    ignoreInput(FADE_SECONDS);
    playSound(Sound::NO_BTN, 0.8);
    run(fadeOut(FADE_SECONDS));
    texture->run(sequence(fadeOut(FADE_SECONDS), call([this] { removeFromParent(); })));
}
