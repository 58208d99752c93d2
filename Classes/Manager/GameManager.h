#pragma once

#include "Manager/Manager.h"

/// Which overlays are open, and the ways to keep the player out while something plays.
class GameManager : public Manager<GameManager> {
public:
    /// While it is set, buttons ignore their taps.
    static inline bool isTouch = false;

    // An overlay sets its flag for as long as it exists.
    void setItemViewLayerFlg(bool open) { itemViewLayerFlg = open; }
    bool isItemViewLayer() const { return itemViewLayerFlg; }
    void setMenuLayerFlg(bool open) { menuLayerFlg = open; }
    bool isMenuLayer() const { return menuLayerFlg; }
    void setTutorialFlg(bool open) { tutorialFlg = open; }
    bool isTutorialLayer() const { return tutorialFlg; }
    void setHintViewFlg(bool open) { hintViewFlg = open; }
    bool isHintViewLayer() const { return hintViewFlg; }

    /// All callers share one block, and the first end takes it down.
    void beginIgnoringInteractionEvents();
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();
    /// A block of its own, which lasts exactly that long.
    void createTouchBlockLayer(float seconds);
    /// An invisible layer over the current scene that swallows every touch until it is removed.
    engine::Node* addBlockLayer();

    /// Switches the play scene's back button on or off.
    void setGameSceneTouchEnabled(bool enabled);
    void showTutorialLayer();

private:
    bool itemViewLayerFlg = false;
    bool menuLayerFlg = false;
    bool tutorialFlg = false;
    bool hintViewFlg = false;
    engine::Weak<engine::Node> blockLayer;
};
