#pragma once

#include <variant>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

/// Gives a node a shape in the scene's world, centred on the node and measured in canvas units. It follows
/// the node however that is moved, and a dynamic body moves the node in turn.
class PhysicsBody : public Object {
public:
    struct Box {
        Size size;
    };
    struct Circle {
        float radius;
    };
    /// Edges from each point to the next. One that ends where it began must be convex, with at most eight
    /// corners, and is filled: dropped on another body, it pushes that out where a fence would pen it in.
    struct Chain {
        std::vector<Vec2> points;
    };
    using Outline = std::variant<Box, Circle, Chain>;

    struct Material {
        float density = 1, restitution = 0, friction = 0;
    };

    PhysicsBody(Outline outline, Material material) : outline(std::move(outline)), material(material) {}

    const Outline outline;
    const Material material;

    // Read once, when the body enters the world.
    bool dynamic = true;
    bool rotates = true;
    /// 0 leaves it to the density.
    float mass = 0;

    // Read at every step. Two bodies bounce if each one's category is in the other's collision mask, and
    // their contact is reported if the same holds for the contact masks.
    uint32_t category = ~0u;
    uint32_t collisionMask = ~0u;
    uint32_t contactMask = 0;
    Vec2 velocity;
    /// Degrees a second, clockwise.
    float spin = 0;
    /// 0 is none.
    float velocityLimit = 0;

    Node* node() const;
    void setNode(Node* node);

private:
    Weak<Object> node_;
};

struct Contact {
    PhysicsBody& a;
    PhysicsBody& b;
};

}  // namespace engine
