#pragma once

#include <string>

class Player;

/// Carries out one line of a replay script, and returns what it prints. A bad line throws `Player::Error`.
///
///     wait SECONDS                     runs frames
///     tap TARGET                       a finger goes down, and up one frame later
///     down TARGET / move TARGET / up   one touch, step by step
///     background / foreground          the application's handlers
///     top                              prints the class of the top view
///     show TARGET                      prints a node's visibility, opacity, centre, size and text
///     shot FILE                        writes the canvas as a PNG
///     # ...                            a comment
std::string runLine(Player& player, const std::string& line);
