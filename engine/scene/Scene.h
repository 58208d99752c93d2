#pragma once

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace engine {

/// The root of what the stage shows, with the world that the bodies of its nodes live in.
class Scene : public Node {
public:
    PhysicsWorld& physics() { return physics_; }

private:
    PhysicsWorld physics_;
};

}  // namespace engine
