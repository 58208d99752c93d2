/*
 * Tracks how far the player has come, chooses the next hint and wipes either all progress or that
 * of the bonus phase. A hint counts as passed once one of the records it names is met, and
 * `getHint` walks the table for the first that is not; `provideIncentive` releases that one and
 * opens its view. The flags live in the tables of CsvManager, while `fusumaValues` is a member
 * that both resets must set back themselves.
 */
#include "Manager/ProgressManager.h"

#include "Common/Common.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "data/Condition.h"
#include "data/Hint.h"
#include "data/Item.h"
#include "engine/core/Log.h"
#include "phone/PassCodeDisplay.h"
#include "phone/StoreInput.h"
#include "rooms/RoomMemory.h"
#include "screens/HintViewLayer.h"

using namespace CsvConstants;

namespace {

constexpr int FIRST_CONDITION = static_cast<int>(ConditionType::TUTORIAL_SEEN);
// In a hint's list, the range of an id tells its table.
constexpr int CONDITION_IDS = 2000;
constexpr int HINT_IDS = 3000;
constexpr int HINT_VIEW_Z = 120;

bool isMet(int id, const std::string& key) {
    const std::string row = std::to_string(id);
    // Tested from the highest range down: 3004 is a hint, 2010 a condition and 1005 an item. For
    // the first two `key` plays no part.
    if (id >= HINT_IDS) return Hint::createWithId(row)->isOpen();
    if (id >= CONDITION_IDS) return Condition::createWithId(row)->isComplate();
    const Item* item = Item::createWithId(row);
    // Any key but IS_GET, even an empty one, asks whether the item was used.
    return key == Keys::Item::IS_GET ? item->isGet() : item->isUse();
}

bool isPassed(const Hint& hint) {
    const CsvData::Row ids = hint.getConditionIds();
    CsvData::Row keys = hint.getConditionKeys();
    // A list of keys shorter than that of ids is filled up with empty strings, so `keys[i]` stays
    // in range.
    keys.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        if (isMet(Vesk::Common::stoi(ids[i]), keys[i])) return true;
    }
    return false;
}

CsvData* table(const char* fileName) {
    return CsvManager::getInstance()->getCsvData(fileName);
}

void clearColumn(const char* fileName, const char* key) {
    for (const std::string& id : idsOf(fileName)) table(fileName)->setValue(id, key, "0");
}

size_t indexOf(ProgressManager::FusumaType type) {
    return static_cast<size_t>(type) - 1;
}

}  // namespace

ProgressManager::ProgressManager() : conditions(allRecords<Condition>()) {}
ProgressManager::~ProgressManager() = default;

Condition* ProgressManager::getCondition(ConditionType id) const {
    // An id below TUTORIAL_SEEN wraps to a huge index and so takes the lookup by id, as does one
    // past the list.
    const size_t index = static_cast<int>(id) - FIRST_CONDITION;
    return index < conditions.size() ? conditions[index].get()
                                     : Condition::createWithId(Vesk::Common::to_string(id));
}

void ProgressManager::complateCondition(ConditionType id) {
    getCondition(id)->complate();
    CsvManager::getInstance()->saveAll();
}

Hint* ProgressManager::getHint() const {
    Hint* hint = nullptr;
    for (const std::string& id : idsOf(Hint::TABLE)) {
        hint = Hint::createWithId(id);
        // `hint` keeps the last one looked at: with every hint passed the final row is returned,
        // and null only if the table is empty.
        if (!isPassed(*hint)) break;
    }
    return hint;
}

void ProgressManager::provideIncentive() {
    Hint* hint = getHint();
    if (!hint) return;
    // The hint's flag and the count of hints seen go together.
    CsvManager::getInstance()->saveAsOne([hint] {
        hint->releaseHint();
        SceneManager::getInstance()->addToScene(HintViewLayer::create(hint), HINT_VIEW_Z);
    });
}

void ProgressManager::resetAllData() {
    fusumaValues = FUSUMA_BASES;
    resetRoomMemory();
    PassCodeDisplay::currentScale = PassCodeDisplay::DEFAULT_SCALE;
    StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS;

    // Clearing changes only the tables in memory; the `saveAll` that ends `saveAsOne` writes them
    // together with the two settings.
    CsvManager::getInstance()->saveAsOne([] {
        DataManager::getInstance()->saveTime(0);
        DataManager::getInstance()->saveTouchCount(0);
        clearColumn(FileName::HINT, Keys::Hint::IS_OPEN);
        clearColumn(FileName::ITEM, Keys::Item::IS_GET);
        clearColumn(FileName::ITEM, Keys::Item::IS_USE);
        clearColumn(FileName::CONDITION, Keys::Condition::IS_COMPLATE);
    });
    for (const char* fileName : {FileName::HINT, FileName::ITEM, FileName::CONDITION})
        table(fileName)->output();
}

void ProgressManager::resetGingerBread() {
    fusumaValues = FUSUMA_BASES;
    CsvManager::getInstance()->saveAsOne([] {
        for (Item* item : allRecords<Item>()) {
            if (isOfBonusPhase(item->getType())) item->reset();
        }
        for (const std::string& id : idsOf(FileName::CONDITION)) {
            if (!isOfBonusPhase(static_cast<ConditionType>(Vesk::Common::stoi(id)))) continue;
            table(FileName::CONDITION)->setValue(id, Keys::Condition::IS_COMPLATE, "0");
        }
    });
}

std::string ProgressManager::getFusumaFileName(FusumaType type) const {
    const std::string name = "fusuma" + std::to_string(fusumaValues[indexOf(type)]) + ".png";
    engine::log::debug("%s", name.c_str());
    return name;
}

void ProgressManager::setFusumaValue(FusumaType type, int value) {
    fusumaValues[indexOf(type)] = FUSUMA_BASES[indexOf(type)] + value;
}

bool ProgressManager::getFusumaFlg(FusumaType type, int bit) const {
    // The base is taken off first, leaving the number that `setFusumaValue` was given: 5 is binary
    // 101, so bits 0 and 2 are set and bit 1 is not.
    return (fusumaValues[indexOf(type)] - FUSUMA_BASES[indexOf(type)]) >> bit & 1;
}
