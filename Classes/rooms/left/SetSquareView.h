#pragma once

#include <array>

#include "framework/Door.h"

/// The cabinet with three locked compartments, and the set square above it.
class SetSquareView final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "SetSquareView.csb";

    static SetSquareView* create() { return engine::create<SetSquareView>(); }
    bool init();
    void loadLayer() override;
    /// Shows the top and middle compartments' lock faces, "time" and "input", on a picture of the cabinet.
    static void showFaces(Node* picture);

private:
    void open(int index) { compartments[index].open(); }
    void close(int index) { compartments[index].close(); }
    /// Opens a compartment's pad.
    void input(int index);

    std::array<Door, 3> compartments;
};
