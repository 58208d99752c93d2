#pragma once

#include <string>

namespace engine {

/// Shows the message in a small window of the game's own look, drawn with its font so that every script in
/// it reads, until its button, Enter, Escape or closing it dismisses it. The first line stands out. False
/// if no window could be opened.
bool showMessageWindow(const std::string& message, const std::string& title);

}  // namespace engine
