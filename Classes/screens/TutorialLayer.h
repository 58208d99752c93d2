#pragma once

#include "Common/BaseLayer.h"

/// Six pages on the controls, turned by a touch anywhere. It counts as seen from the moment it opens.
class TutorialLayer final : public BaseLayer {
public:
    static constexpr auto EN_SINGLE_TOUCH_ICON = "tutorial_1-1.png";
    static constexpr auto EN_DOUBLE_TOUCH_ICON = "tutorial_3-1.png";
    static constexpr auto EN_LONG_TOUCH_ICON = "tutorial_2-1.png";
    static constexpr auto EN_MUSIC_ICON = "tutorial_5-1.png";
    static constexpr auto EN_MEMO_ICON = "tutorial_6-1.png";
    static constexpr auto EN_HINT_ICON = "tutorial_4-1.png";

    static TutorialLayer* create() { return engine::create<TutorialLayer>(); }
    TutorialLayer();
    ~TutorialLayer() override;
    bool init();

    /// Loads the English pictures into the pages.
    void localize();
    /// A message whose button ends the tutorial.
    void showFrameLayer();

private:
    bool onTouchBegan(const Touch& touch) override;
    void advance();

    std::vector<Widget*> pages;
    size_t currentPage = 0;
};
