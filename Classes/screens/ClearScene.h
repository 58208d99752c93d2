#pragma once

#include "framework/Scene.h"

class ResultLayer;

/// The ending, after the escape and again after the eighth animal. It records the clear, starts the bonus
/// phase afresh, shows the report card and leads back to the title.
class ClearScene final : public Vesk::Scene {
public:
    static ClearScene* create() { return engine::create<ClearScene>(); }
    bool init();

    /// Gives the review panel its other wording.
    void localize();

private:
    void createButtons();
    void runAnimation();
    void bringInMessage();
    void onMessageTapped();
    void showNextLayer();
    void showFrameLayer();
    void openStorePage();
    void sceneTransition();
    /// The title button and the panel around it both lead to the title.
    void setExitsEnabled(bool enabled);
    static void setWidgetEvent(Widget* widget, Callback onTap) { widget->onTap(std::move(onTap)); }

    bool allAnimalsFound = false;
    Widget* background = nullptr;
    Widget* panel = nullptr;
    Widget* message = nullptr;
    Button* reviewButton = nullptr;
    Button* titleButton = nullptr;
    ResultLayer* resultLayer = nullptr;
};
