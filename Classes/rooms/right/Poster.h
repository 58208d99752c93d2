/*
 * A close-up that names its page and leaves the rest to PictureView.
 */
#pragma once

#include "framework/PictureView.h"

/// The cleaning-day poster.
class Poster final : public PictureView<Poster> {
public:
    static constexpr auto LAYER_NAME = "Poster.csb";
};
