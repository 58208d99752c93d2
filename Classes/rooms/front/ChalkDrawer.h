#pragma once

#include "framework/Door.h"

/// The drawer under the blackboard, with the battery in it.
class ChalkDrawer final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "ChalkDrawer.csb";

    static ChalkDrawer* create() { return engine::create<ChalkDrawer>(); }
    bool init();
    void loadLayer() override;

private:
    void open() { drawer.open(); }
    void close() { drawer.close(); }

    Door drawer;
};
