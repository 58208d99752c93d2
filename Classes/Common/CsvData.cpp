/*
 * Parses comma-separated text into a key line and rows, answers lookups by id or by key, and turns
 * the table back into text. create() runs init(), which passes what readData() finds to
 * setCsvData(); a saved table falls back to the resource of the same name if no saved copy is
 * read. The setters change memory alone, until save() is called. mendFromResource() checks a saved
 * table against its resource and rebuilds it if need be; it depends on the state that readData()
 * left in `saved`, so it must come after init().
 */
#include "Common/CsvData.h"

#include <algorithm>

#include "Common/Common.h"
#include "engine/core/Log.h"
#include "engine/resources/Files.h"

using namespace Vesk::Common;

namespace {

constexpr auto ESCAPED_LINE_FEED = "\\n";

int indexOf(const CsvData::Row& cells, const std::string& wanted) {
    const auto found = std::ranges::find(cells, wanted);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

// A row may be shorter than the key line, and indexOf() gives -1 for an unknown key; both read as
// an empty cell.
std::string cellOf(const CsvData::Row& row, int column) {
    return column >= 0 && column < std::ssize(row) ? row[column] : "";
}

}  // namespace

engine::Ref<CsvData> CsvData::create(const std::string& fileName, Kind kind) {
    const engine::Ref<CsvData> table = new CsvData;
    return table->init(fileName, kind) ? table : nullptr;
}

bool CsvData::init(const std::string& name, Kind tableKind) {
    fileName = name;
    kind = tableKind;
    setCsvData(readData());
    if (kind == Kind::RESOURCE && rows.empty()) engine::files().reportBroken(fileName);
    return true;
}

std::string CsvData::readData() {
    if (kind == Kind::RESOURCE) return engine::files().load(fileName).value_or("");
    // Kept beyond this call, because mendFromResource() must tell a missing copy from an odd one,
    // though both fall back to the resource here.
    saved = engine::saves().read(fileName);
    if (saved.state == engine::SavedFile::State::Read) {
        engine::log::debug("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", fileName.c_str());
        return saved.bytes;
    }
    engine::log::debug("%s:デフォルトデータ", fileName.c_str());
    return engine::files().load(fileName).value_or("");
}

void CsvData::setCsvData(const std::string& text) {
    rows.clear();
    // Carriage returns go first, so that both styles of line end split alike. Escaped line feeds
    // are restored only after the split, or they would break their row in two.
    for (const std::string& line : splitString(replaceString(text, "\r", ""), "\n")) {
        rows.push_back(subCsvLine(replaceString(line, ESCAPED_LINE_FEED, "\n")));
    }
    // splitString() returns at least one piece, so there is a front row even for empty text; the
    // keys are then one empty string.
    keys = rows.front();
    rows.erase(rows.begin());
}

std::string CsvData::toText() const {
    const auto lineOf = [](const Row& row) {
        // The escape is applied to the joined line, before the real line feeds are put between
        // rows, so setCsvData() can tell the two apart.
        return replaceString(makeCsvLine(row), "\n", ESCAPED_LINE_FEED);
    };
    std::string text = lineOf(keys);
    for (const Row& row : rows) text += "\n" + lineOf(row);
    return text;
}

void CsvData::save() {
    if (kind == Kind::SAVED) engine::saves().write(fileName, toText());
}

void CsvData::mendFromResource(const Row& flagKeys) {
    using enum engine::SavedFile::State;
    // A bare table used just for its keys and rows. It has no file name, and setCsvData() fills it
    // directly, without init().
    CsvData resource;
    resource.setCsvData(engine::files().load(fileName).value_or(""));
    if (resource.rows.empty()) return engine::files().reportBroken(fileName);
    // One that cannot be read, or that another process holds, must stay as it is.
    if (saved.state == Missing || engine::saves().refusal()) return;
    // With an odd copy, the rows in memory came from the fallback and not from the player, so
    // there are no flags to carry over.
    if (saved.state == Odd) return startAfresh(resource, saved.problem);

    // Text editors like to end a file with a line feed, and it does no harm.
    if (rows.size() > resource.rows.size() && rows.back() == Row{""}) rows.pop_back();
    if (isWholeVersionOf(resource, flagKeys)) return;
    // The flags move into the fresh resource table first, because startAfresh() then overwrites
    // this table with it.
    resource.copyFlagsFrom(*this, flagKeys);
    startAfresh(resource, "");
}

void CsvData::startAfresh(const CsvData& resource, const std::string& problem) {
    // The damaged copy is set aside before save() writes under the same name.
    const auto copy = engine::saves().keepDamaged(fileName);
    engine::log::warning("%s is damaged%s; it is kept as %s and rebuilt", fileName.c_str(),
                         problem.empty() ? "" : (" (" + problem + ")").c_str(),
                         copy.value_or("nothing").c_str());
    keys = resource.keys;
    rows = resource.rows;
    save();
}

// Accepts a table whose first key is the same and which has all the resource's keys, in whatever
// order and with others among them. Its rows must start with the resource's ids in the same order.
bool CsvData::isWholeVersionOf(const CsvData& resource, const Row& flagKeys) const {
    const auto hasKey = [&](const std::string& key) { return indexOf(keys, key) >= 0; };
    if (keys[0] != resource.keys[0] || !std::ranges::all_of(resource.keys, hasKey)) return false;

    for (size_t i = 0; i < rows.size(); ++i) {
        // With resource ids 1, 2, 3, the saved ids 1, 2, 3, 4, 7 pass, but 1, 2, 3, 3 fail, as a
        // further id must exceed the one before it. `i - 1` is valid there because
        // mendFromResource() has turned away a resource without rows.
        const Row& row = rows[i];
        // Records are found by position, so the ids must be the resource's own; further rows may follow them.
        const bool isInPlace = i < resource.rows.size()
                                   ? row[0] == resource.rows[i][0]
                                   : Vesk::Common::stoi(row[0]) > Vesk::Common::stoi(rows[i - 1][0]);
        // A flag column that is absent reads as an empty cell, so it too makes the table unsound.
        const auto isNoFlag = [&](const std::string& key) {
            const std::string flag = cellOf(row, indexOf(keys, key));
            return flag != "0" && flag != "1";
        };
        // A row may have more cells than there are keys, but fewer means that it was cut short.
        if (!isInPlace || row.size() < keys.size() || std::ranges::any_of(flagKeys, isNoFlag)) return false;
    }
    return rows.size() >= resource.rows.size();
}

// Called on the fresh table. Only a "1" is carried over; any other cell leaves the resource's own
// value in place.
void CsvData::copyFlagsFrom(const CsvData& damaged, const Row& flagKeys) {
    for (const Row& row : damaged.rows) {
        // The key line may be what is damaged: a row of the full width still has each cell in its usual
        // place.
        const bool isKeyLineLost =
            row.size() == keys.size() && !std::ranges::is_permutation(keys, damaged.keys);
        // If the keys are id,open,seen and the damaged line reads id,opxn,seen, the row 3,1,0 is
        // read by the resource's keys and `open` is still found. Keys that are merely in another
        // order are no damage, and then the saved layout counts.
        const Row& layout = isKeyLineLost ? keys : damaged.keys;
        // A row shorter than its layout may have lost part of a cell, and an id that the resource
        // lacks has no row to receive the flag.
        if (row.size() < layout.size() || getIndexByID(row[0]) < 0) continue;
        for (const std::string& key : flagKeys) {
            if (cellOf(row, indexOf(layout, key)) == "1") setValue(row[0], key, "1");
        }
    }
}

void CsvData::output() const {
    engine::log::debug("%s", fileName.c_str());
    engine::log::debug("%s", makeCsvLine(keys).c_str());
    for (const Row& row : rows) engine::log::debug("%s", makeCsvLine(row).c_str());
}

CsvData::KeyedRow CsvData::getByID(const std::string& id) const {
    const int index = getIndexByID(id);
    if (index >= 0) return setKeyValue(rows[index]);
    engine::log::warning("該当のIDが存在しません\ngetByID:%sfile :%s", id.c_str(), fileName.c_str());
    return {};
}

std::string CsvData::getValue(const std::string& id, const std::string& key) const {
    // An unknown id gives an empty map and an unknown key is missing from it; `[]` turns both into
    // an empty string.
    return getByID(id)[key];
}

// Counts the bytes of the cell's text, not the items of a list: "3|4" gives 3.
int CsvData::getValueCount(const std::string& id, const std::string& key) const {
    return static_cast<int>(getValue(id, key).size());
}

CsvData::Row CsvData::getValues(const std::string& key) const {
    const int column = checkColumnNumber(key);
    if (column < 0) return {};
    Row values;
    // Short rows add an empty string, so that each value keeps the index of its row.
    for (const Row& row : rows) values.push_back(cellOf(row, column));
    return values;
}

std::vector<CsvData::KeyedRow> CsvData::getValues(const std::string& key, const std::string& value) const {
    const int column = checkColumnNumber(key);
    std::vector<KeyedRow> matches;
    for (const Row& row : rows) {
        if (column >= 0 && cellOf(row, column) == value) matches.push_back(setKeyValue(row));
    }
    return matches;
}

std::vector<CsvData::KeyedRow> CsvData::getValues(const std::string& key, int value) const {
    return getValues(key, to_string(value));
}

CsvData::KeyedRow CsvData::getLastValue() const {
    return rows.empty() ? KeyedRow{} : setKeyValue(rows.back());
}

std::vector<CsvData::KeyedRow> CsvData::getAllValues() const {
    std::vector<KeyedRow> all;
    for (const Row& row : rows) all.push_back(setKeyValue(row));
    return all;
}

void CsvData::setValue(const std::string& id, const std::string& key, const std::string& value) {
    const int column = checkColumnNumber(key);
    const int index = getIndexByID(id);
    if (index < 0) return engine::log::error("not found ID =%s", id.c_str());
    if (column < 0) return;

    Row& row = rows[index];
    // Widens a short row up to the wanted column; the cells in between become empty.
    row.resize(std::max<size_t>(row.size(), column + 1));
    row[column] = value;
}

void CsvData::setValue(const std::string& id, const std::string& key, int value) {
    setValue(id, key, to_string(value));
}

// Replaces the whole row, id cell included, so a different first cell changes the id. An unknown
// id is ignored.
void CsvData::setValue(const std::string& id, const Row& row) {
    if (const int index = getIndexByID(id); index >= 0) rows[index] = row;
}

void CsvData::removeValue(const std::string& id) {
    if (const int index = getIndexByID(id); index >= 0) rows.erase(rows.begin() + index);
}

void CsvData::removeValue(const std::string& key, const std::string& value) {
    // getValues() returns copies, so erasing rows inside the loop does not disturb it. Each match
    // is removed through its id, which must therefore be unique.
    for (const KeyedRow& match : getValues(key, value)) removeValue(match.at(keys[0]));
}

void CsvData::removeValue(const std::string& key, int value) {
    removeValue(key, to_string(value));
}

CsvData::Row CsvData::getNestData(const std::string& cell) {
    // An empty cell gives a list of one empty item, not an empty list.
    return splitString(cell, "|");
}

std::string CsvData::convertNestDataToString(const Row& list) {
    return joinStrings(list, "|");
}

// The first row with the id wins, and -1 means none. The test for an empty row is needed because
// addValue() accepts one.
int CsvData::getIndexByID(const std::string& id) const {
    const auto found =
        std::ranges::find_if(rows, [&](const Row& row) { return !row.empty() && row[0] == id; });
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

int CsvData::checkColumnNumber(const std::string& key) const {
    const int column = indexOf(keys, key);
    if (column < 0) engine::log::error("key = %s: key is not found in %s", key.c_str(), fileName.c_str());
    return column;
}

CsvData::KeyedRow CsvData::setKeyValue(const Row& row) const {
    KeyedRow keyed;
    // Driven by the keys: missing cells become empty strings, cells beyond the last key are
    // dropped, and of two equal keys the first counts, as in indexOf().
    for (int column = 0; column < std::ssize(keys); ++column)
        keyed.emplace(keys[column], cellOf(row, column));
    return keyed;
}

CsvData::Row CsvData::subCsvLine(const std::string& line) {
    return splitString(line, ",");
}

std::string CsvData::makeCsvLine(const Row& cells) {
    return joinStrings(cells, ",");
}
