#pragma once

#include "framework/Scene.h"

/// The credits. Once they have shown for three seconds, a tap on them leads to the title.
class CreditScene final : public Vesk::Scene {
public:
    static CreditScene* create() { return engine::create<CreditScene>(); }
    bool init();

private:
    void createButtons();
    static void setWidgetEvent(Widget* widget, Callback onTap) { widget->onTap(std::move(onTap)); }
};
