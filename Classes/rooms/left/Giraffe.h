#pragma once

#include "framework/ObjectLayer.h"

/// The giraffe at the window, who drops the phone when tickled.
class Giraffe final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Giraffe.csb";

    static Giraffe* create() { return engine::create<Giraffe>(); }
    bool init();
    void loadLayer() override;

private:
    /// The tickle and the fall.
    void close();
};
