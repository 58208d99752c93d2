#pragma once

#include "framework/Door.h"

/// The tall locker beside the poster. Its door does not shut again.
class PosterView final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "PosterView.csb";

    static PosterView* create() { return engine::create<PosterView>(); }
    bool init();
    void loadLayer() override;
    /// Shows a picture of the door's lock while it is to be opened, with the bonus phase's face over the
    /// first, and the first face's digits as its pad stands.
    static void showLock(Widget* lock);

private:
    void open() { door.open(); }

    Door door;
};
