#pragma once

// The little performances that several views give. Each runs on `owner`, and ends with it.

#include "Common/Prelude.h"

/// A clue: which node acts in each second.
using ClueSteps = std::vector<Node*>;

/// Spells out a pad's answer with two nodes: `first` for each `valueOfFirst` in it, `second` for the rest.
template <class Value>
ClueSteps spell(const std::vector<Value>& answer, Node* first, Node* second, Value valueOfFirst = 1) {
    ClueSteps steps;
    for (const Value value : answer) steps.push_back(value == valueOfFirst ? first : second);
    return steps;
}

/// Calls `begin` with each step's index, one a second and the first after half a second, and `end` after
/// each step has lasted for `length`.
void playSteps(Node& owner, size_t count, float length, const std::function<void(size_t)>& begin,
               const std::function<void(size_t)>& end);
/// Shows each step's node for half a second.
void flashInTurn(Node& owner, const ClueSteps& steps, const std::function<void(Node*)>& onLit = {});
/// Hides each step's node for a quarter of a second.
void winkInTurn(Node& owner, const ClueSteps& steps);
/// Now, and again and again.
void repeatEvery(Node& owner, float seconds, const Callback& show);
/// Turns the node on and off for ever.
void blink(Node* node, float seconds);

/// Raises a shutter or a screen whole by its own height, fast at first as a spring would pull it, into a
/// housing that hides it: an `opening` node around it.
Gradual riseOut(float seconds);

/// A burst of stars, which is gone after two seconds.
void addStars(Node& owner, Vec2 position, float scale);
/// The same with the sound of a blow.
void burstStars(Node& owner, Vec2 position, float scale);

/// Two boxers whose punches spell a pad's answer: blue for its button 1, red for its button 2.
struct Bout {
    Node* blue;
    Node* red;
    Vec2 blueHit, redHit;

    /// The bout on the television's "display".
    static Bout onTelevision(Node* display);
    /// Tells `onHit` where each punch lands, and calls `done` a second after the last punch.
    void play(Node& owner, const std::vector<int>& answer, std::function<void(Vec2)> onHit,
              Callback done) const;
};
