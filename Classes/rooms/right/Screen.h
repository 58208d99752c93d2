#pragma once

#include "framework/Door.h"

/// The projection screen, and behind it the way out.
class Screen final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Screen.csb";

    static Screen* create() { return engine::create<Screen>(); }
    bool init();
    void loadLayer() override;

private:
    void close() { leaveAfter(2); }
    void open() { door.open(); }
    /// The screen's cloth, in the window under its case.
    Widget* screen() const { return child<engine::Node>(ObjectName::FRAME)->child<Widget>(ObjectName::OBJ); }
    /// Shows the screen going up, and goes back.
    void raise();
    /// Walks through the door into the light.
    void escape();

    Door door;
};
