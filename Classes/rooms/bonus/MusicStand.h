#pragma once

#include "framework/ObjectLayer.h"

/// The music stand. Once the boy plays from it, his notes spell the cabinet's bonus answer.
class MusicStand final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "MusicStand.csb";

    static MusicStand* create() { return engine::create<MusicStand>(); }
    bool init();
    void loadLayer() override;

private:
    /// The notes fly off, one every two seconds.
    void action();
};
