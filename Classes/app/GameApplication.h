#pragma once

#include "engine/platform/Application.h"

class GameApplication final : public engine::Application {
public:
    engine::SurfaceFormat surfaceFormat() const override { return {8, 8, 8, 8, 24, 8}; }
    bool launch() override;
    /// Saves everything, and leaves the current hint as a reminder.
    void enterBackground() override;
    void enterForeground() override;
};
