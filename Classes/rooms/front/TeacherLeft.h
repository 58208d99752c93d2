#pragma once

#include "framework/ObjectLayer.h"

/// The teacher, who has no chalk to write with.
class TeacherLeft final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "TeacherLeft.csb";

    static TeacherLeft* create() { return engine::create<TeacherLeft>(); }
    bool init();
    void loadLayer() override;

private:
    void giveChalk();

    Widget* chalk = nullptr;
};
