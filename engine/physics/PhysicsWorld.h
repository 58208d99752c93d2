#pragma once

#include <functional>
#include <memory>

#include "engine/physics/PhysicsBody.h"

namespace engine {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Canvas units a second squared.
    Vec2 gravity{0, -98};
    /// Simulated seconds for each real one.
    float speed = 1;

    /// Both are called between steps, so they may change or remove any body.
    std::function<void(const Contact&)> onContactBegin;
    /// After every step in which the two bodies pushed each other.
    std::function<void(const Contact&)> onContactSolved;

    /// The body stays until its node leaves the stage or takes another.
    void add(PhysicsBody* body);
    int bodyCount() const;
    void step(float seconds);

private:
    class Simulation;
    std::unique_ptr<Simulation> simulation_;  // made for the first body
};

}  // namespace engine
