#pragma once

#include "framework/ObjectLayer.h"

/// The organ's stand. Once the score is on it, a boy comes and turns the page.
class OrganScore final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "OrganScore.csb";

    static OrganScore* create() { return engine::create<OrganScore>(); }
    bool init();
    void loadLayer() override;

private:
    Widget* firstPage = nullptr;
};
