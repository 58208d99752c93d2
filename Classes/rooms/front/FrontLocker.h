#pragma once

#include "framework/Door.h"

/// The front wall's two-door locker. The bonus phase locks both doors again.
class FrontLocker final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "FrontLocker.csb";

    static FrontLocker* create() { return engine::create<FrontLocker>(); }
    bool init();
    void loadLayer() override;
    /// Shows the digit lock, and the bonus phase's tile lock, on a picture of the locker as their pads stand.
    static void showFaces(Node* picture);

private:
    void open(int door);
    void close(int door);
    /// The dog's lead is caught in the shut left door, as long as the bone lies behind it.
    void showLead();

    Door left, right;
};
