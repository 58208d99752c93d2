/*
 * Checks a hint row against the walkthrough. The row's first condition is made into a flag, which
 * picks the step with that goal, and whyNotNow then tells the first thing that stands in the way.
 */
#include "tests/support/HintRows.h"

#include <algorithm>
#include <sstream>

#include "Common/Common.h"
#include "data/Hint.h"
#include "tests/support/Flags.h"
#include "tools/replay/Walkthrough.h"

Flag askedBy(const Hint& hint) {
    return {Vesk::Common::stoi(hint.getConditionIds().front()),
            hint.getConditionKeys().front() == CsvConstants::Keys::Item::IS_USE};
}

std::string whyNotNow(const Hint& hint) {
    const Flag asked = askedBy(hint);
    const auto steps = walkthrough::steps();
    const auto step = std::ranges::find(steps, asked, &walkthrough::Step::goal);
    std::ostringstream why;
    why << "row " << hint.getValue(CsvConstants::Keys::ID) << " of " << Hint::TABLE;
    // This case has to come first, as the later ones read `step`, which must not be the end.
    if (step == steps.end()) {
        why << " asks for " << asked << ", which no step sets";
    } else if (asked.isSet()) {
        why << " asks to \"" << step->name << "\", which is done already";
    } else if (const std::string before = step->untakenBefore(); !before.empty()) {
        why << " asks to \"" << step->name << "\" before " << before
            << ": no row asks for that, or only a later one";
    } else {
        return "";
    }
    return why.str();
}
