#pragma once

#include "framework/ObjectLayer.h"
#include "framework/Shows.h"

/// The blackboard with the teacher and the front row. Its tray's lamps spell the drawer's answer.
class BlackBoardView final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BlackBoardView.csb";

    static BlackBoardView* create() { return engine::create<BlackBoardView>(); }
    bool init();
    void loadLayer() override;

private:
    void action();

    ClueSteps hintLamps;
};
