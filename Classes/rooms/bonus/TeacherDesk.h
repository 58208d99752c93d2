#pragma once

#include "framework/ObjectLayer.h"

/// The teacher's notebook: each tap turns a page, and the fourth holds the second score.
class TeacherDesk final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "TeacherDesk.csb";

    static TeacherDesk* create() { return engine::create<TeacherDesk>(); }
    bool init();

private:
    void turnPage();
    void takeScore();

    Widget* score = nullptr;
    int openPages = 0;
};
