#pragma once

class Player;

/// Plays the open mini-game from its title until it has closed itself. It only touches, and goes only by
/// where things are drawn. Throws `Player::Error` if no game is open, or if it has not won in ten minutes.
void autoplay(Player& player);
