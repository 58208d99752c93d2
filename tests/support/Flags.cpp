/*
 * Turns a set of flags into the two saved tables and back, so that tests can state and compare
 * progress as sets. Ids from FIRST_CONDITION on are conditions, which have no used form. The rows
 * to write come from the delivered tables, so a flag whose id is in neither of them is dropped
 * without a word.
 */
#include "tests/support/Flags.h"

#include <fstream>

#include "Manager/ItemManager.h"
#include "engine/resources/Files.h"

namespace {

constexpr int FIRST_CONDITION = static_cast<int>(ConditionType::TUTORIAL_SEEN);

/// The ids of the table that the game is delivered with, spare rows included.
std::vector<int> idsOf(const std::string& table) {
    std::ifstream file(engine::executableDirectory() + "/res/CsvData/" + table);
    std::vector<int> ids;
    std::string line;
    // The first getline drops the heading. stoi stops at the comma, so `12,0,0` gives 12, but it
    // throws on an empty line.
    for (getline(file, line); getline(file, line);) ids.push_back(std::stoi(line));
    return ids;
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const Flag& flag) {
    return stream << (flag.id >= FIRST_CONDITION ? "complete " : flag.isUse ? "used " : "got ") << flag.id;
}

Flags operator+(Flags flags, const Flags& more) {
    flags.insert(more.begin(), more.end());
    return flags;
}

Flags operator-(Flags flags, const Flags& fewer) {
    for (const Flag& flag : fewer) flags.erase(flag);
    return flags;
}

Flags clearedGame() {
    Flags flags;
    for (const int id : idsOf("Item.csv")) {
        const ItemType item{id};
        if (!goesIntoBar(item) || isOfBonusPhase(item) || ItemManager::getItemFileName(item) == "bonus.jpg")
            continue;
        flags.insert({{id, false}, {id, true}});
    }
    // The spare rows as well, where a new step's condition would go.
    for (const int id : idsOf("Condition.csv")) {
        if (!isOfBonusPhase(ConditionType{id})) flags.emplace(id, false);
    }
    return flags;
}

void writeFlags(const std::string& folder, const Flags& flags) {
    std::ofstream items(folder + "/Item.csv"), conditions(folder + "/Condition.csv");
    items << "id,isGet,isUse";
    for (const int id : idsOf("Item.csv")) {
        const bool isUsed = flags.contains({id, true});
        // A used item is written as got too: {5, true} alone becomes `5,1,1` and reads back as two
        // flags.
        items << '\n' << id << ',' << (isUsed || flags.contains({id, false})) << ',' << isUsed;
    }
    conditions << "id,isComplate";
    for (const int id : idsOf("Condition.csv"))
        conditions << '\n' << id << ',' << flags.contains({id, false});
}

Flags readFlags(const std::string& folder) {
    Flags flags;
    for (const char* table : {"/Item.csv", "/Condition.csv"}) {
        std::ifstream file(folder + table);
        for (std::string line; getline(file, line);) {
            // The heading yields no number and a condition's row only two, so what is not read
            // stays 0 and adds no flag.
            int id = 0, first = 0, second = 0;
            std::sscanf(line.c_str(), "%d,%d,%d", &id, &first, &second);
            if (first) flags.emplace(id, false);
            if (second) flags.emplace(id, true);
        }
    }
    return flags;
}
