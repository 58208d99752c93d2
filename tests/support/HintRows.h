#pragma once

#include <string>

#include "tools/replay/Flag.h"

class Hint;

/// What a row of the hint table asks for: the first of its conditions.
Flag askedBy(const Hint& hint);
/// Why the walkthrough's step that the row asks for cannot be taken in the running game: empty if it can.
std::string whyNotNow(const Hint& hint);
