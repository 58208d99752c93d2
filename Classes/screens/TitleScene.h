#pragma once

#include "Manager/SceneManager.h"

/// The title. Once the name has faded in, a tap anywhere goes on with the saved game.
class TitleScene final : public Vesk::Scene {
public:
    static TitleScene* create() { return engine::create<TitleScene>(); }
    bool init();

    /// Scrolls two background tiles upwards, one after the other, for as long as it is scheduled.
    void update(float seconds) override;
    Weak<Node> scrollTileA, scrollTileB;

    /// Fades the name in slowly.
    void fadeLabels();
    /// Lays an image over the title until it is tapped.
    void showImage(const std::string& fileName, bool fadesIn);
    /// Asks whether to start a new game.
    void showFrameLayer();

private:
    /// False if the title's scene file is broken.
    bool createButtons();
    void fadeImages();
    void reveal();
    static void sceneTransition(SceneType type);
    static void setWidgetEvent(Widget* image, Callback onTap) { image->onTap(std::move(onTap)); }

    Widget* nameImage = nullptr;
    Widget* titleChangeImage = nullptr;
    Widget* fadeImage = nullptr;
    Widget* challengeImage = nullptr;
    Widget* clearedImage = nullptr;
};
