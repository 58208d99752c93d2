#pragma once

#include "framework/ObjectLayer.h"

/// The pupil who would fish in his bucket if he had a rod.
class BucketStudent final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BucketStudent.csb";

    static BucketStudent* create() { return engine::create<BucketStudent>(); }
    bool init();
    void loadLayer() override;

private:
    void fishing();
};
