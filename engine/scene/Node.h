#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Scheduler.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/DisplayList.h"

namespace engine {

class PhysicsBody;

inline constexpr int TRANSPARENT = 0;
inline constexpr int OPAQUE = 255;

/// An element of the scene graph. It owns its children, which stand in its own coordinates (origin at its
/// bottom left) and are drawn over it by rising local z.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // ---- The tree

    /// Does nothing for null, or for a node that has a parent already.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    /// Also ends the actions and updates of the node and of everything in it.
    void removeFromParent();
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    bool isOnStage() const { return onStage_; }

    Node* find(std::string_view name) const;
    Node* findByTag(int tag) const;
    /// A child that must exist. If it does not, that is logged and a hidden blank takes its place.
    template <class T = Node>
    T* child(std::string_view name) {
        return orBlank<T>(find(name), name);
    }
    template <class T = Node>
    T* childByTag(int tag) {
        return orBlank<T>(findByTag(tag), "#" + std::to_string(tag));
    }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// -1 for a node without one.
    int tag() const { return tag_.value_or(-1); }
    void setTag(int tag) { tag_ = tag; }
    /// Puts the node last among its siblings of that z.
    void setLocalZ(int z);
    /// Ranks the node's own touch listeners before all of a lower global z, wherever they are drawn.
    int globalZ() const { return globalZ_; }
    void setGlobalZ(int z) { globalZ_ = z; }

    // ---- Place

    /// Where the anchor lies in the parent.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    /// As a fraction of the size.
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    Affine toParent() const;
    Affine toCanvas() const;
    Rect boundsInParent() const { return toParent()(Rect{{}, size_}); }
    Rect boundsOnCanvas() const { return toCanvas()(Rect{{}, size_}); }

    // ---- Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether the node and all its parents are visible.
    bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<uint8_t>(opacity); }
    bool isOpaque() const { return opacity() == OPAQUE; }
    bool isTransparent() const { return opacity() == TRANSPARENT; }
    /// Wholly opaque or wholly transparent.
    void setOpaque(bool opaque) { setOpacity(opaque ? OPAQUE : TRANSPARENT); }
    void setCascadesOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    /// Tints what the node itself draws. The alpha is the node's opacity, which `setColor` leaves alone.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }

    void draw(DisplayList& list, DrawState inherited) const;

    // ---- Behaviour

    /// The action waits until the node is on stage, and dies with it.
    void run(Action action);
    void stopActions();
    bool hasActions() const;
    /// Ends the actions and updates of the node and of everything in it, which all stay in sight.
    void freeze();

    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate() { updates_.stop(); }
    virtual void update(float /*seconds*/) {}

    void addListener(TouchListener* listener);
    void removeListener(TouchListener* listener);
    const std::vector<Ref<TouchListener>>& listeners() const { return listeners_; }

    PhysicsBody* body() const { return body_; }
    void setBody(PhysicsBody* body);

protected:
    /// Changes how the node and its children are drawn.
    virtual void adjust(DrawState&) const {}
    virtual void paint(DisplayList&, const DrawState&) const {}

private:
    friend class Stage;

    template <class T>
    T* orBlank(Node* found, std::string_view name) {
        if (T* wanted = dynamic_cast<T*>(found)) return wanted;
        T* blank = make<T>();
        standIn(blank, name);
        return blank;
    }
    void standIn(Node* blank, std::string_view name);
    void insert(Ref<Node> child);
    Ref<Node> extract(Node* child);
    void enterStage();
    void leaveStage();
    void joinPhysics();

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::string name_;
    std::optional<int> tag_;
    int localZ_ = 0;
    int globalZ_ = 0;
    bool onStage_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;

    bool visible_ = true;
    bool cascadesOpacity_ = true;
    Color color_;

    std::vector<std::shared_ptr<Job>> jobs_;
    Timer updates_;
    std::vector<Ref<TouchListener>> listeners_;
    Ref<PhysicsBody> body_;
};

/// Holds a node and its parents for the length of a callback, which may then remove any of them and
/// still use `this`.
class Lineage {
public:
    explicit Lineage(Node* node) {
        for (; node; node = node->parent()) held_.emplace_back(node);
    }

private:
    std::vector<Ref<Node>> held_;
};

}  // namespace engine
