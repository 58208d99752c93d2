#pragma once

#include "Common/CsvData.h"
#include "Manager/Manager.h"

/// Holds the one copy in memory of each table. Edits of the progress tables reach the disk with `saveAll`,
/// all of them as one change; the game's other tables are never saved.
class CsvManager : public Manager<CsvManager> {
public:
    bool init();

    /// Loads the table on first use.
    CsvData* getCsvData(const std::string& fileName);
    void saveAll();
    /// Whatever `changes` saves, in any table or setting, reaches the disk as one change.
    void saveAsOne(const std::function<void()>& changes);

    bool save(const std::string& fileName);
    bool addValue(const std::string& fileName, const CsvData::Row& row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& key,
                  const std::string& value);

private:
    void errorCheck();
    CsvData* createCsvData(const std::string& fileName);
    CsvData* tableOrComplain(const std::string& fileName, const char* complaint);

    std::map<std::string, engine::Ref<CsvData>> tables;
};
