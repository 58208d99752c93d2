/*
 * Free functions without state of their own that pass a question or an order to the manager in
 * charge; a few combine others, as isUpForGrabs does.
 */
#include "Manager/Verbs.h"

#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "data/Condition.h"
#include "data/Item.h"

bool isGot(ItemType item) {
    return ItemManager::getInstance()->getItem(item)->isGet();
}

bool isUsed(ItemType item) {
    return ItemManager::getInstance()->getItem(item)->isUse();
}

bool isSelected(ItemType item) {
    return ItemManager::getInstance()->getCurrentItemType() == item;
}

// An ordinary item depends on isGot alone. A bonus item that is not got yet gives false until
// GAME_CLEARED is complete, and true from then on.
bool isUpForGrabs(ItemType item) {
    return !isGot(item) && (!isOfBonusPhase(item) || isCleared());
}

void useUp(ItemType item) {
    ItemManager::getInstance()->removeItem(item);
}

void exchange(std::initializer_list<ItemType> spent, ItemType gained) {
    ItemManager::getInstance()->exchangeItems(spent, gained);
}

bool isComplete(ConditionType condition) {
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

void complete(ConditionType condition) {
    ProgressManager::getInstance()->complateCondition(condition);
}

// The phase is not stored separately: completing this one condition is what begins it.
bool isCleared() {
    return isComplete(ConditionType::GAME_CLEARED);
}

void playSound(const char* file, float factor) {
    SoundManager::getInstance()->soundEffect(file, factor);
}

// The delay comes first here but last in the overload called. Both are floats, so the compiler
// would not notice a swap.
void playSoundAfter(float seconds, const char* file, float factor) {
    SoundManager::getInstance()->soundEffect(file, factor, seconds);
}

void ignoreInput(float seconds) {
    GameManager::getInstance()->beginIgnoringInteractionEvents(seconds);
}

void ignoreInput() {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
}

void resumeInput() {
    GameManager::getInstance()->endIgnoringInteractionEvents();
}

void blockTouches(float seconds) {
    GameManager::getInstance()->createTouchBlockLayer(seconds);
}
