#pragma once

#include "framework/ObjectLayer.h"

/// The set square, whose digits are under a smudge of chalk.
class SetSquare final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "SetSquare.csb";

    static SetSquare* create() { return engine::create<SetSquare>(); }
    bool init();
    void loadLayer() override;

private:
    void wipeInVain();
    void clean();

    Widget* smudge = nullptr;
    Widget* eraser = nullptr;
};
