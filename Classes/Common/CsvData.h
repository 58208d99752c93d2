#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Files.h"
#include "engine/scene/Node.h"

/// One CSV table in memory: a line of keys, and rows whose first cell is their id. There is no quoting;
/// a line feed in a cell is written as backslash and n.
class CsvData : public engine::Node {
public:
    using Row = std::vector<std::string>;
    using KeyedRow = std::map<std::string, std::string>;

    /// Whose a table is: the player's progress is saved, and every other table is the game's and only read.
    enum class Kind { SAVED, RESOURCE };

    /// Of a saved table, reads the saved copy if there is one, and else the resource. A resource that has no
    /// rows is reported broken.
    static engine::Ref<CsvData> create(const std::string& fileName, Kind kind);
    bool init(const std::string& fileName, Kind kind);
    /// Writes the saved copy of a saved table if it is out of date. On failure the old copy stays as it was.
    void save();
    /// If the saved copy is no whole version of the resource, keeps it as "<name>.damaged" and starts again
    /// from the resource, with those cells under `flagKeys` that can still be trusted.
    void mendFromResource(const Row& flagKeys);
    void output() const;

    int getCount() const { return static_cast<int>(rows.size()); }
    Row getKeys() const { return keys; }
    KeyedRow getByID(const std::string& id) const;
    std::string getValue(const std::string& id, const std::string& key) const;
    int getValueCount(const std::string& id, const std::string& key) const;
    /// A whole column.
    Row getValues(const std::string& key) const;
    /// The rows with that value under that key.
    std::vector<KeyedRow> getValues(const std::string& key, const std::string& value) const;
    std::vector<KeyedRow> getValues(const std::string& key, int value) const;
    KeyedRow getLastValue() const;
    std::vector<KeyedRow> getAllValues() const;

    void setValue(const std::string& id, const std::string& key, const std::string& value);
    void setValue(const std::string& id, const std::string& key, int value);
    void setValue(const std::string& id, const Row& row);
    void addValue(const Row& row) { rows.push_back(row); }
    void removeValue(const std::string& id);
    void removeValue(const std::string& key, const std::string& value);
    void removeValue(const std::string& key, int value);
    void resetValue() { rows.clear(); }

    /// A cell may hold a list, joined with "|".
    static Row getNestData(const std::string& cell);
    static std::string convertNestDataToString(const Row& list);

private:
    std::string readData();
    void startAfresh(const CsvData& resource, const std::string& problem);
    void setCsvData(const std::string& text);
    std::string toText() const;
    bool isWholeVersionOf(const CsvData& resource, const Row& flagKeys) const;
    void copyFlagsFrom(const CsvData& damaged, const Row& flagKeys);

    int getIndexByID(const std::string& id) const;
    int checkColumnNumber(const std::string& key) const;
    KeyedRow setKeyValue(const Row& row) const;
    static Row subCsvLine(const std::string& line);
    static std::string makeCsvLine(const Row& cells);

    std::string fileName;
    Kind kind = Kind::SAVED;
    Row keys;
    std::vector<Row> rows;
    /// What the saved copy held when the table was read.
    engine::SavedFile saved;
};
