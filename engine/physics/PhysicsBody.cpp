/*
 * Ties a body to its node by a weak reference, so the body does not keep the node alive.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/scene/Node.h"

namespace engine {

Node* PhysicsBody::node() const {
    // The reference is held as an Object because the header only declares Node. The cast holds
    // since setNode() accepts nothing but nodes.
    return static_cast<Node*>(node_.get());
}

void PhysicsBody::setNode(Node* node) {
    node_ = node;
}

}  // namespace engine
