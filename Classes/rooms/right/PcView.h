#pragma once

#include "framework/Door.h"

/// The computer desk, with the screwdriver in its drawer.
class PcView final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PcView.csb";

    static PcView* create() { return engine::create<PcView>(); }
    bool init();
    void loadLayer() override;
    /// Writes the drawer lock's digits on a picture of the drawer, whose face is its child "input".
    static void showFace(Node* picture);

private:
    void open();
    void close();

    Door drawer;
};
