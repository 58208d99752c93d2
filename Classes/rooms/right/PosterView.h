#pragma once

#include "framework/Door.h"

/// The tall locker beside the poster. Its door does not shut again.
class PosterView final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PosterView.csb";

    static PosterView* create() { return engine::create<PosterView>(); }
    bool init();
    void loadLayer() override;

private:
    void open() { door.open(); }

    Door door;
};
