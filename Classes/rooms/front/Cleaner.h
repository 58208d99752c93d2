#pragma once

#include "framework/ObjectLayer.h"

/// The machine that cleans the blackboard eraser.
class Cleaner final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Cleaner.csb";

    static Cleaner* create() { return engine::create<Cleaner>(); }
    bool init();

private:
    void action();
};
