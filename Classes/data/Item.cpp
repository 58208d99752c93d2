/*
 * Turns the row id into a number, and clears both flags unsaved.
 */
#include "data/Item.h"

#include "Common/Common.h"

int Item::getItemId() const {
    return Vesk::Common::stoi(id);
}

void Item::reset() {
    setFlag(CsvConstants::Keys::Item::IS_USE, false);
    setFlag(CsvConstants::Keys::Item::IS_GET, false);
}
