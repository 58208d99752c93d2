#pragma once

#include "framework/ActionOverlay.h"

/// The first remote switches the projector on.
class ProjectorAction final : public ActionOverlay {
public:
    static constexpr auto LAYER_NAME = "Projector.csb";

    static ProjectorAction* create() { return engine::create<ProjectorAction>(); }
    bool init();
};
