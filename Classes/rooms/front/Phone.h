/*
 * A stand that takes the phone item and then shows whether the phone is unlocked.
 */
#pragma once

#include "framework/ObjectLayer.h"

/// The phone's stand on the locker.
class Phone final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Phone.csb";

    static Phone* create() { return engine::create<Phone>(); }
    bool init();
    void loadLayer() override;

private:
    void addPhone();

    Widget* phone = nullptr;
};
