/*
 * Views a row of the item table through two independent flags: use() leaves IS_GET alone, so a
 * used item can still count as got.
 */
#pragma once

#include "Manager/ItemType.h"
#include "constants/CsvConstants.h"
#include "data/Record.h"

class Item : public Record {
public:
    static constexpr auto TABLE = CsvConstants::FileName::ITEM;

    Item() : Record(TABLE) {}
    static Item* createWithId(const std::string& id) {
        return engine::createWith<Item>(&Item::initWithId, id);
    }

    int getItemId() const;
    /* The row ids must equal the enum's values; the cast does not check. */
    ItemType getType() const { return static_cast<ItemType>(getItemId()); }

    bool isGet() const { return isSet(CsvConstants::Keys::Item::IS_GET); }
    bool isUse() const { return isSet(CsvConstants::Keys::Item::IS_USE); }
    void obtainItem() { setFlag(CsvConstants::Keys::Item::IS_GET, true); }
    void use() { setFlag(CsvConstants::Keys::Item::IS_USE, true); }
    void reset();
};
