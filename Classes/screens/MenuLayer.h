#pragma once

#include "Common/BaseLayer.h"

/// The play scene's menu. Whatever it opens lies over it, and leaves it open.
class MenuLayer final : public BaseLayer {
public:
    static MenuLayer* create() { return engine::create<MenuLayer>(); }
    MenuLayer();
    ~MenuLayer() override;
    bool init();

    void close();
    /// Offers a hint in return for watching a video.
    void showFrameLayer();
    /// Closes the menu with the tutorial to follow.
    void showTutorialLayer();
    void update(float seconds) override;

    // The volume is the settings panel's business.
    void setupVolumeIcon() {}
    void switchingVolume() {}
    void setVolumeTexture() {}

private:
    void setupPrivacyItem();
    void setupButtons();
    /// Unlike a view's, these taps count whatever `GameManager::isTouch` says.
    static void setWidgetEvent(Widget* widget, Callback onTap) { widget->onTap(std::move(onTap)); }
    Button* button(const char* name) { return rootNode->child<Button>(name); }

    void resumePlay();
    void backToTitle();

    Node* rootNode = nullptr;
};
