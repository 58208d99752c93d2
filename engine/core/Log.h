#pragma once

#include <functional>
#include <string>

/// One line a call, on standard error. Any thread may log.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// For developers; off unless switched on.
[[gnu::format(printf, 1, 2)]] void debug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void info(const char* format, ...);
/// Trouble with the machine or the player's files, which the game rides out.
[[gnu::format(printf, 1, 2)]] void warning(const char* format, ...);
/// A fault in the program or its resources. Tests and replays fail on one.
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);

void setDebugEnabled(bool enabled);

/// Takes the lines in place of standard error, until it is replaced by an empty function.
using Sink = std::function<void(Level, const std::string& line)>;
void setSink(Sink sink);

}  // namespace engine::log
