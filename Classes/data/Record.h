#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

class CsvData;

/// A view of one row of a progress table. It keeps no copy, so all records of a row agree; and it does not
/// save, which is up to whoever changes it.
class Record : public engine::Node {
public:
    bool initWithId(const std::string& id);
    std::string getValue(const std::string& key) const;

protected:
    explicit Record(const char* fileName) : fileName(fileName) {}

    /// Anything but "0" counts as set.
    bool isSet(const char* key) const { return getValue(key) != "0"; }
    void setFlag(const char* key, bool set);

    std::string id;

private:
    const char* fileName;
    CsvData* table = nullptr;
};

/// The ids of a table, in its order.
std::vector<std::string> idsOf(const char* fileName);

/// One record for each row of `Kind`'s table.
template <class Kind>
std::vector<engine::Ref<Kind>> allRecords() {
    std::vector<engine::Ref<Kind>> records;
    for (const std::string& id : idsOf(Kind::TABLE)) records.emplace_back(Kind::createWithId(id));
    return records;
}
