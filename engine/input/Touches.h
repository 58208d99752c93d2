#pragma once

#include <map>
#include <vector>

#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"

namespace engine {

/// Hands touches to the listeners on stage: the highest global z first, and among equals the one drawn
/// last. None is delivered during a scene transition.
class Touches {
public:
    void begin(int id, Vec2 location);
    void move(int id, Vec2 location);
    void end(int id, Vec2 location);
    void cancel(int id);
    void cancelAll();

    /// The listeners in the order in which they are asked.
    struct Recipient {
        Weak<Node> node;
        Weak<TouchListener> listener;
    };
    static std::vector<Recipient> recipients();

private:
    struct Finger {
        Touch touch;
        std::vector<Recipient> claimants;
    };
    using Handler = std::function<void(const Touch&)> TouchListener::*;

    static void tell(const Finger& finger, Handler handler);

    std::map<int, Finger> fingers_;
};

Touches& touches();

}  // namespace engine
