#pragma once

#include "framework/ObjectLayer.h"

/// A close-up that is only there to be looked at. `Self` names its scene file.
template <class Self>
class PictureView : public ObjectLayer {
public:
    static Self* create() { return engine::create<Self>(); }
    bool init() { return loadPage(Self::LAYER_NAME) && present(); }
};
