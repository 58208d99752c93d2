#pragma once

#include <random>

#include "engine/ui/Widget.h"
#include "tools/replay/Moves.h"

/// Plays at random, with two fingers and no patience. Mostly it aims at what can be tapped, which takes it
/// deep into the game. It throws `Player::Error` if it is kept out for good.
class Monkey {
public:
    Monkey(Moves& game, uint32_t seed) : game(game), player(*game.player), random(seed) {}

    void play(int touchCount);
    /// Calms down and takes every way out that it sees, until it stands in the classroom.
    void findClassroom();

private:
    void act();
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from);
    /// Puts the second finger down, or lifts it. It stays down through whatever else happens.
    void toggleThumb();
    void type();
    void visitBackground();
    void pause();
    void down(int finger, engine::Vec2 point);
    void pass(float seconds);

    engine::Vec2 anywhere();
    engine::Vec2 aim();
    bool chance(float share) { return upTo(1) < share; }
    float upTo(float limit) { return std::uniform_real_distribution(0.f, limit)(random); }

    Moves& game;
    Player& player;
    std::mt19937 random;
    int touches = 0;
    std::optional<engine::Vec2> thumb;
};
