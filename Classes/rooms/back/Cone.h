#pragma once

#include "framework/ObjectLayer.h"

/// The two screws that hold the cone down.
class Cone final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Cone.csb";
    /// Which screws are still in. It lasts until the program ends.
    static inline std::vector<bool> currentScrewFlgs{true, true};

    static bool isScrewIn(int index) { return currentScrewFlgs[index] && !isUsed(ItemType::SCREWDRIVER); }

    static Cone* create() { return engine::create<Cone>(); }
    bool init();

private:
    void setupScrew(int index);
    /// The hand sets the screwdriver on the screw and turns it out.
    void turnOut(const Widget& screw);
    bool isOpen() const;
    void close();

    Node* driver = nullptr;
    /// From a screw's place to the screwdriver's, which is drawn on the first.
    Vec2 driverOnScrew;
};
