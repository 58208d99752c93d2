/*
 * Keeps the scene tree in drawing order and turns it into a display list. Adding a child under a
 * node on stage sends enterStage() down the branch, which joins bodies to the scene's physics;
 * removal first sends leaveStage() down it, which ends actions and updates. draw() passes its
 * state on by value from parent to child, so siblings do not affect one another. Actions are jobs
 * that the scheduler starts, and they are ended by marking them stopped.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scene.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    stopActions();
    // Children that are held elsewhere outlive the node, so their pointer to it is cleared.
    for (Node* child : children_) child->parent_ = nullptr;
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZ_);
}

void Node::addChild(Node* child, int localZ) {
    if (!child || child->parent_) return;
    child->parent_ = this;
    child->localZ_ = localZ;
    insert(child);
    // Comes last, because joinPhysics() climbs from the child to the root through parent_.
    if (onStage_) child->enterStage();
}

void Node::removeFromParent() {
    if (!parent_) return;
    leaveStage();
    // The last reference may go with this, and only once the parent's list is in order again.
    std::exchange(parent_, nullptr)->extract(this);
}

void Node::setLocalZ(int z) {
    localZ_ = z;
    if (parent_) parent_->insert(parent_->extract(this));
}

// Goes after siblings of equal z: a 0 put into 0, 0, 1 lands third.
void Node::insert(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->localZ_, {}, &Node::localZ_);
    children_.insert(place, std::move(child));
}

Ref<Node> Node::extract(Node* child) {
    // Keeps the child alive while it is in no list.
    const Ref<Node> held = child;
    children_.erase(std::ranges::find(children_, child, &Ref<Node>::get));
    return held;
}

Node* Node::find(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::findByTag(int tag) const {
    // Compared as an optional, so that a node without a tag does not match even -1.
    const auto found = std::ranges::find(children_, std::optional(tag), &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::standIn(Node* blank, std::string_view name) {
    std::string path(name);
    for (const Node* above = this; above && !above->name_.empty(); above = above->parent_) {
        path = above->name_ + "/" + path;
    }
    log::error("missing node %s, or one of the wrong kind", path.c_str());
    blank->setName(std::string(name));
    blank->setVisible(false);
    addChild(blank);
}

void Node::enterStage() {
    onStage_ = true;
    joinPhysics();
    for (Node* child : children_) child->enterStage();
}

void Node::leaveStage() {
    onStage_ = false;
    stopActions();
    unscheduleUpdate();
    for (Node* child : children_) child->leaveStage();
}

Affine Node::toParent() const {
    Affine placed = Affine::scaling(scale_);
    if (rotation_ != 0) placed = Affine::rotation(-rotation_) * placed;
    // Puts the anchor at position_: for a 100 x 50 node with anchor (0.5, 0.5), scale 2, no
    // rotation and position (200, 100), the offset is (200, 100) - (100, 50) = (100, 50).
    placed.offset = position_ - placed(Vec2{anchor_.x * size_.width, anchor_.y * size_.height});
    return placed;
}

Affine Node::toCanvas() const {
    return parent_ ? parent_->toCanvas() * toParent() : toParent();
}

void Node::draw(DisplayList& list, DrawState state) const {
    if (!visible_) return;
    state.toCanvas = state.toCanvas * toParent();
    adjust(state);
    if (!isTransparent()) paint(list, state);

    // For the children only: paint() has had the inherited opacity, and the node's own is in the
    // alpha of its colour. An inherited 0.5 and an own 128 pass on about 0.25.
    state.opacity = cascadesOpacity_ ? state.opacity * opacity() / OPAQUE : 1;
    if (state.opacity == 0) return;
    for (const Node* child : children_) child->draw(list, state);
}

void Node::run(Action action) {
    std::erase_if(jobs_, [](const auto& job) { return job->stopped; });
    jobs_.push_back(scheduler().start(*this, std::move(action)));
}

void Node::stopActions() {
    for (const auto& job : std::exchange(jobs_, {})) job->stopped = true;
}

void Node::freeze() {
    stopActions();
    unscheduleUpdate();
    for (Node* child : children_) child->freeze();
}

bool Node::hasActions() const {
    return !std::ranges::all_of(jobs_, &Job::stopped);
}

void Node::scheduleUpdate() {
    if (updates_.isRunning()) return;
    const auto tick = [this](float seconds) { update(seconds); };
    updates_ = scheduler().every(0, tick, this);
}

void Node::addListener(TouchListener* listener) {
    if (listener->checkAvailable()) listeners_.emplace_back(listener);
}

void Node::removeListener(TouchListener* listener) {
    std::erase_if(listeners_, [listener](TouchListener* held) { return held == listener; });
}

void Node::setBody(PhysicsBody* body) {
    body_ = body;
    if (body) body->setNode(this);
    if (onStage_) joinPhysics();
}

// To be called only on stage, where the root is a Scene; the cast does not check that.
void Node::joinPhysics() {
    if (!body_) return;
    Node* root = this;
    while (root->parent_) root = root->parent_;
    static_cast<Scene*>(root)->physics().add(body_);
}

}  // namespace engine
