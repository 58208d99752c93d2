#include "Common/BaseLayer.h"

#include "Manager/GameManager.h"

BaseLayer* BaseLayer::create(Color color) {
    return engine::createWith<BaseLayer>(&BaseLayer::init, color);
}

bool BaseLayer::init(Color color) {
    setFill(color);
    touchListener = listenToTouches();
    setSwallowTouches(true);
    return true;
}

void BaseLayer::setWidgetEvent(Widget* widget, Callback onTap) {
    widget->onTap([onTap = std::move(onTap)] {
        if (!GameManager::isTouch) onTap();
    });
}

Node* BaseLayer::addSceneFile(const std::string& name) {
    Node* root = engine::loadScene(name);
    addChild(root);
    return root;
}

bool BaseLayer::onTouchBegan(const Touch& touch) {
    // As if the parent stood at the canvas's origin; the scene files are layered with that in mind.
    return boundsInParent().contains(touch.location);
}
