#pragma once

#include "framework/ObjectLayer.h"

/// The classroom: four walls, from which every close-up is reached.
class HomeLayer final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "HomeLayer.csb";

    static HomeLayer* create() { return engine::create<HomeLayer>(); }
    bool init();
    void loadLayer() override;
    /// The wall lamps spell the answer of the cabinet's third pad once.
    void action();

private:
    // In the order in which the right arrow turns through them.
    Widget* front(const std::string& name) const { return pointWidgets[0]->child<Widget>(name); }
    Widget* right(const std::string& name) const { return pointWidgets[1]->child<Widget>(name); }
    Widget* back(const std::string& name) const { return backWall()->child<Widget>(name); }
    Widget* left(const std::string& name) const { return leftWall()->child<Widget>(name); }
    Widget* backWall() const { return pointWidgets[2]; }
    Widget* leftWall() const { return pointWidgets[3]; }

    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();
    /// Small things that the walls show only so as to agree with their close-ups.
    void matchCloseUps();
    void lightLamps(bool blue, bool yellow);
    /// The animals that a close-up shows in plain sight, small where they are, until they are found.
    void showAnimalsInSight();
};
