#pragma once

#include "framework/ObjectLayer.h"

/// The door to the roof, which a screwed-down cone keeps from opening.
class ConeView final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "ConeView.csb";

    static ConeView* create() { return engine::create<ConeView>(); }
    bool init();
    void loadLayer() override;

private:
    /// While the cone is there, the door only gives a crack for as long as it is held.
    void pushDoor(Widget::Phase phase);
};
