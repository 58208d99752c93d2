#pragma once

#include <compare>
#include <ostream>
#include <set>
#include <string>

#include "Manager/ConditionType.h"
#include "Manager/ItemType.h"

/// One cell of the saved progress: `got(item)`, `used(item)`, or a condition.
struct Flag {
    int id;
    bool isUse = false;

    Flag(ConditionType condition) : id(static_cast<int>(condition)) {}
    Flag(int id, bool isUse) : id(id), isUse(isUse) {}
    auto operator<=>(const Flag&) const = default;
};

inline Flag got(ItemType item) {
    return {static_cast<int>(item), false};
}

inline Flag used(ItemType item) {
    return {static_cast<int>(item), true};
}

std::ostream& operator<<(std::ostream& stream, const Flag& flag);

using Flags = std::set<Flag>;

Flags operator+(Flags flags, const Flags& more);
Flags operator-(Flags flags, const Flags& fewer);

/// Everything that the main game sets, the clear included: where the bonus phase starts.
Flags clearedGame();

/// Writes the saved tables of a game with those flags. An item that is used is got as well.
void writeFlags(const std::string& folder, const Flags& flags);
/// What the saved tables in the folder hold.
Flags readFlags(const std::string& folder);
