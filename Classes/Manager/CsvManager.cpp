/*
 * Loads tables by file name on first request, keeps them in `tables` and passes edits and saves on
 * to them. The editing methods and `save` go through `getCsvData`, so callers share one CsvData
 * per name and see each other's edits at once. `addValue`, `removeValue` and `setValue` change
 * that object; `save`, `saveAll` and `saveAsOne` write.
 */
#include "Manager/CsvManager.h"

#include "constants/CsvConstants.h"

using namespace CsvConstants;

namespace {

constexpr auto CANNOT_SAVE = "保存できませんでした。";
constexpr auto CANNOT_ADD = "追加できませんでした。";
constexpr auto CANNOT_UPDATE = "更新できませんでした。";

/// The player's progress, with the columns of its flags: the only tables that are saved. Every other table
/// is the game's own, read from its resources alone, so that no copy in the save folder can stand in for it.
const std::map<std::string, CsvData::Row> PROGRESS = {
    {FileName::ITEM, {Keys::Item::IS_GET, Keys::Item::IS_USE}},
    {FileName::CONDITION, {Keys::Condition::IS_COMPLATE}},
    {FileName::HINT, {Keys::Hint::IS_OPEN}},
};

}  // namespace

bool CsvManager::init() {
    errorCheck();
    return true;
}

void CsvManager::errorCheck() {
    getCsvData(FileName::HINT);
}

CsvData* CsvManager::getCsvData(const std::string& fileName) {
    const auto found = tables.find(fileName);
    // A table that fails to load is not remembered, so the next request tries again.
    return found == tables.end() ? createCsvData(fileName) : found->second.get();
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    const auto progress = PROGRESS.find(fileName);
    const bool isProgress = progress != PROGRESS.end();
    const auto table = CsvData::create(fileName, isProgress ? CsvData::Kind::SAVED : CsvData::Kind::RESOURCE);
    if (!table) return nullptr;
    if (isProgress) table->mendFromResource(progress->second);
    // The map's reference keeps the table alive; callers get a bare pointer and must not release
    // it.
    return tables[fileName] = table;
}

void CsvManager::saveAll() {
    engine::saves().together([this] {
        for (const auto& [fileName, table] : tables) table->save();
    });
}

void CsvManager::saveAsOne(const std::function<void()>& changes) {
    engine::saves().together([&] {
        // The edits must come first, since `saveAll` writes what the tables hold when it runs.
        changes();
        saveAll();
    });
}

CsvData* CsvManager::tableOrComplain(const std::string& fileName, const char* complaint) {
    CsvData* table = getCsvData(fileName);
    if (!table) std::printf("%s NotFound fileName = %s\n", complaint, fileName.c_str());
    return table;
}

bool CsvManager::save(const std::string& fileName) {
    CsvData* table = tableOrComplain(fileName, CANNOT_SAVE);
    if (table) table->save();
    // False both for a table that cannot be loaded and for a store that is failing after the
    // write.
    return table && !engine::saves().isFailing();
}

bool CsvManager::addValue(const std::string& fileName, const CsvData::Row& row) {
    CsvData* table = tableOrComplain(fileName, CANNOT_ADD);
    if (table) table->addValue(row);
    // Tells only whether the table was found, not whether the row has reached the disk.
    return table;
}

bool CsvManager::removeValue(const std::string& fileName, const std::string& id) {
    CsvData* table = tableOrComplain(fileName, CANNOT_ADD);
    if (table) table->removeValue(id);
    return table;
}

bool CsvManager::setValue(const std::string& fileName, const std::string& id, const std::string& key,
                          const std::string& value) {
    CsvData* table = tableOrComplain(fileName, CANNOT_UPDATE);
    if (table) table->setValue(id, key, value);
    return table;
}
