#pragma once

#include "framework/ObjectLayer.h"
#include "phone/PassCodeDisplay.h"

/// The phone's home screen, with its two games. The lock screen, the store's pad and the rewards are its
/// children and never on the stack, so they leave with it.
class SmartPhoneLayer final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "SmartPhoneLayer.csb";
    static constexpr auto STATUS_BAR = "StatusBar.csb";

    static SmartPhoneLayer* create() { return engine::create<SmartPhoneLayer>(); }
    bool init();
    void loadLayer() override;
    void close(Callback done) override;

    void touch(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;

private:
    void setupIcons();
    void createStatusBar();
    /// Null once the phone is unlocked.
    PassCodeDisplay* lockScreen() const;

    void startInstall();
    void fillGauge();
    void brightenIcon();
    void playReward(Node* overlay, float seconds, ConditionType shown);

    Node* statusBar = nullptr;
    Weak<PassCodeDisplay> passCodeDisplay;
    /// The paddle game's icon, and the trampoline game's, which is white exactly when its app can be opened.
    Widget* icon2 = nullptr;
    Widget* icon3 = nullptr;
    Node* gauge = nullptr;
};
