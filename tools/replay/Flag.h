#pragma once

#include <compare>

#include "Manager/Verbs.h"

/// One cell of the saved progress: `got(item)`, `used(item)`, or a condition.
struct Flag {
    int id;
    bool isUse = false;

    Flag(ConditionType condition) : id(static_cast<int>(condition)) {}
    Flag(int id, bool isUse) : id(id), isUse(isUse) {}
    auto operator<=>(const Flag&) const = default;

    /// In the game that is running.
    bool isSet() const {
        if (id >= static_cast<int>(ConditionType::TUTORIAL_SEEN)) return isComplete(ConditionType{id});
        return isUse ? isUsed(ItemType{id}) : isGot(ItemType{id});
    }
};

inline Flag got(ItemType item) {
    return {static_cast<int>(item), false};
}

inline Flag used(ItemType item) {
    return {static_cast<int>(item), true};
}
