#pragma once

#include <array>

#include "framework/Door.h"

/// The shelf with three locked compartments and the cardboard box.
class BoxView final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BoxView.csb";

    static BoxView* create() { return engine::create<BoxView>(); }
    bool init();
    void loadLayer() override;
    /// Shows the three compartments' lock faces, "input1" to "input3", on a picture of the shelf.
    static void showFaces(Node* picture);

private:
    void open(int index) { compartments[index].open(); }
    void close(int index) { compartments[index].close(); }
    /// Opens a compartment's pad.
    void input(int index);

    std::array<Door, 3> compartments;
};
