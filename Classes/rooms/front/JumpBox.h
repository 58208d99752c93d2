#pragma once

#include "framework/Door.h"

/// The vaulting box, which holds the net and stays shut while the cat sits on it.
class JumpBox final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "JumpBox.csb";

    static JumpBox* create() { return engine::create<JumpBox>(); }
    bool init();
    void loadLayer() override;

private:
    void open() { lid.open(); }
    void close();

    Door lid;
};
