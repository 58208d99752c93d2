#pragma once

#include "framework/ObjectLayer.h"

/// The calligraphy desk: with ink in the stone, the brush writes three signs.
class Penmanship final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Penmanship.csb";

    static Penmanship* create() { return engine::create<Penmanship>(); }
    bool init();
    void loadLayer() override;

private:
    /// Writes.
    void action();
    /// A stroke with the dry brush, which leaves nothing.
    void empty();

    Widget* brush = nullptr;
    Widget* ink = nullptr;
};
