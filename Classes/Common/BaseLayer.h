#pragma once

#include "Common/Prelude.h"

inline constexpr Size CANVAS{640, 1136};

/// A colour layer that keeps every touch that begins on it from whatever lies below, visible or not.
class BaseLayer : public engine::ColorLayer {
public:
    static BaseLayer* create(Color color = Color::CLEAR);
    bool init(Color color);

    void setSwallowTouches(bool swallows) { touchListener->swallows = swallows; }
    /// Binds a tap on the widget, which is dropped while `GameManager::isTouch` is set.
    static void setWidgetEvent(Widget* widget, Callback onTap);

    // The play scene tells its top view of every touch, in canvas coordinates.
    virtual void touch(Vec2) {}
    virtual void touchMoved(Vec2) {}
    virtual void touchEnded(Vec2) {}

protected:
    /// Loads a scene file and adds its root.
    Node* addSceneFile(const std::string& name);
    bool onTouchBegan(const Touch& touch) override;

private:
    engine::TouchListener* touchListener = nullptr;
};
