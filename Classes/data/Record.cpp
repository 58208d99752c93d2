/*
 * Binds a record to its table and row, then passes reads and writes straight through.
 */
#include "data/Record.h"

#include "Manager/CsvManager.h"
#include "constants/CsvConstants.h"

bool Record::initWithId(const std::string& rowId) {
    id = rowId;
    table = CsvManager::getInstance()->getCsvData(fileName);
    // A null table means failure; whether the row exists is not checked.
    return table;
}

std::string Record::getValue(const std::string& key) const {
    return table->getValue(id, key);
}

void Record::setFlag(const char* key, bool set) {
    table->setValue(id, key, set ? "1" : "0");
}

std::vector<std::string> idsOf(const char* fileName) {
    return CsvManager::getInstance()->getCsvData(fileName)->getValues(CsvConstants::Keys::ID);
}
