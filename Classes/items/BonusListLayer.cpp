/*
 * Keeps the tally of found animals and leads over to the closing scene. The tally is not stored
 * but counted from the item records, so it survives a restart and counts no animal twice.
 * `addGinger` must therefore update the record before it redraws the number or tests for the last
 * animal.
 */
#include "items/BonusListLayer.h"

#include <algorithm>

#include "Manager/CsvManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "constants/Constants.h"
#include "data/Item.h"
#include "framework/GameScene.h"
#include "items/ItemViewLayer.h"

namespace Name = Constants::BonusListLayer;

bool BonusListLayer::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    Node* counter = addSceneFile(Name::NAME)->child(Name::LAYER);
    countImage = counter->child<Widget>(Name::LABEL);
    showCount();
    setSize(counter->size());
    setVisible(isCleared());
    // The game was shut between the last find and the ending, and there is nothing left to find.
    if (isCleared() && getGingerCount() == gingerTotal) run(after(2, endPhase));
    return true;
}

int BonusListLayer::getGingerCount() {
    return std::ranges::count_if(allRecords<Item>(),
                                 [](const Item* item) { return isAnimal(item->getType()) && item->isGet(); });
}

void BonusListLayer::addGinger(LocationType location) {
    Item* animal = ItemManager::getInstance()->getItem(location);
    animal->obtainItem();
    animal->use();
    // Saved before anything is shown, so that a find is kept even if the game is shut during its
    // close-up.
    CsvManager::getInstance()->saveAll();

    showCount();
    SceneManager::getInstance()->addToScene(ItemViewLayer::createWithItemType(location));
    playSound(Sound::ITEM_GET);
    if (getGingerCount() == gingerTotal) endPhase();
}

void BonusListLayer::showCount() {
    countImage->setImage(Name::NUMBER(getGingerCount()));
}

void BonusListLayer::endPhase() {
    // Looked up afresh, since `init` also calls this after a delay.
    GameScene* scene = GameScene::current();
    if (!scene) return;
    blockTouches(2);
    ignoreInput(2);
    SoundManager::getInstance()->stopMusic(2);
    scene->save();
    // Runs on the scene, so the change does not depend on this layer.
    scene->run(after(1, [] { SceneManager::getInstance()->sceneWithFade(SceneType::CLEAR); }));
}
