#include "tests/support/Flags.h"

#include <fstream>

namespace {

constexpr int FIRST_ITEM = static_cast<int>(ItemType::BATTERY);
constexpr int LAST_ITEM = static_cast<int>(ItemType::PENGUIN);
constexpr int FIRST_CONDITION = static_cast<int>(ConditionType::TUTORIAL_SEEN);
constexpr int LAST_CONDITION = static_cast<int>(ConditionType::BONUS_CABINET_3_UNLOCKED);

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
    for (int id = FIRST_ITEM; id <= static_cast<int>(ItemType::PENCIL); ++id)
        flags.insert({{id, false}, {id, true}});
    for (int id = FIRST_CONDITION; id <= static_cast<int>(ConditionType::CALLIGRAPHY_WRITTEN); ++id) {
        flags.emplace(id, false);
    }
    return flags;
}

void writeFlags(const std::string& folder, const Flags& flags) {
    std::ofstream items(folder + "/Item.csv"), conditions(folder + "/Condition.csv");
    items << "id,isGet,isUse";
    for (int id = FIRST_ITEM; id <= LAST_ITEM; ++id) {
        const bool isUsed = flags.contains({id, true});
        items << '\n' << id << ',' << (isUsed || flags.contains({id, false})) << ',' << isUsed;
    }
    conditions << "id,isComplate";
    for (int id = FIRST_CONDITION; id <= LAST_CONDITION; ++id)
        conditions << '\n' << id << ',' << flags.contains({id, false});
}

Flags readFlags(const std::string& folder) {
    Flags flags;
    for (const char* table : {"/Item.csv", "/Condition.csv"}) {
        std::ifstream file(folder + table);
        for (std::string line; getline(file, line);) {
            int id = 0, first = 0, second = 0;
            std::sscanf(line.c_str(), "%d,%d,%d", &id, &first, &second);
            if (first) flags.emplace(id, false);
            if (second) flags.emplace(id, true);
        }
    }
    return flags;
}
