#pragma once

#include "Common/BaseLayer.h"
#include "engine/ui/Slider.h"

/// The two volume sliders. The music follows its slider at once; both are stored as the panel closes.
class SettingLayer final : public BaseLayer {
public:
    static SettingLayer* create() { return engine::create<SettingLayer>(); }
    SettingLayer();
    ~SettingLayer() override;
    bool init();

    void update(float seconds) override;
    void runAnimation() {}

private:
    using Slider = engine::Slider;

    void setupSlider();
    void close();
    static void setSliderLabel(Slider* slider);
    /// Moves the slider down to a whole step, and labels it.
    static void snap(Slider* slider);

    Slider* seSlider = nullptr;
    Slider* bgmSlider = nullptr;
    Node* rootNode = nullptr;
    /// The factor of the music that was playing when the panel opened.
    float baseBgmVolume = 0;
};
