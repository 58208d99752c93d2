#pragma once

#include <ostream>
#include <set>
#include <string>

#include "tools/replay/Flag.h"

std::ostream& operator<<(std::ostream& stream, const Flag& flag);

using Flags = std::set<Flag>;

Flags operator+(Flags flags, const Flags& more);
Flags operator-(Flags flags, const Flags& fewer);

/// Every flag of the main game, the clear and the spare conditions included: where the bonus phase starts.
Flags clearedGame();

/// Writes the saved tables, with a row for each of the delivered ones, of a game with those flags. An item
/// that is used is got as well.
void writeFlags(const std::string& folder, const Flags& flags);
/// What the saved tables in the folder hold.
Flags readFlags(const std::string& folder);
