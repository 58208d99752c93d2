#pragma once

#include "Common/BaseLayer.h"

/// A panel of four other titles, each of which opens its store page.
class GameAdLayer final : public BaseLayer {
public:
    static GameAdLayer* create() { return engine::create<GameAdLayer>(); }
    bool init();

    /// The panel is drawn in both languages, so there is nothing to change.
    void localize() {}
};
