#pragma once

#include "framework/ObjectLayer.h"
#include "framework/Shows.h"

/// The portrait, whose winks spell the answer of the back locker's first pad.
class Beethoven final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Beethoven.csb";

    static Beethoven* create() { return engine::create<Beethoven>(); }
    bool init();

private:
    void action();

    ClueSteps hintGlances;
};
