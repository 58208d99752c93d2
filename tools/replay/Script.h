#pragma once

#include <string>

class Player;

/// Carries out one line of a replay script, and returns what it prints. A bad line throws `Player::Error`.
///
///     wait SECONDS                     runs frames, 60 to the second
///     tap TARGET                       a finger goes down, and up one frame later
///     down TARGET / move TARGET / up   one touch, step by step
///     type TEXT                        types into the open edit box and ends the editing; \n breaks the line
///     background / foreground          the application's handlers
///     autoplay                         plays the open mini-game by touches, until it has closed itself
///     top                              prints the top view's class; outside the play scene, the scene's
///     show TARGET                      prints visible=0/1 opacity=N x=N y=N w=N h=N text=...: whether it and
///                                      all its parents are visible, its centre and size on the canvas, and
///                                      its text (a button's title) with its line feeds as \n
///     shot FILE                        writes the canvas as a PNG
///     # ...                            a comment, here or at the end of a line
///
/// A TARGET is `X,Y` on the canvas, from its bottom left; `item:ID`, the slot of the item bar that holds that
/// item; or `Scene:a/b`, the centre of the node at that path under the root of the newest "Scene.csb" on
/// stage, such as `HomeLayer:front/board` or `GameScene:footer/back` (`Scene:` alone is the root). A target
/// that is not there throws.
std::string runLine(Player& player, const std::string& line);
