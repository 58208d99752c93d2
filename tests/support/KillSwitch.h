#pragma once

#include <string>

/// Kills the process as it is about to make a write or a rename in a folder, as a crash would: the step
/// is not made, and nothing after it.
namespace KillSwitch {

/// At the `step`th such write or rename from now on, counted from 1.
void arm(const std::string& folder, int step);

}  // namespace KillSwitch
