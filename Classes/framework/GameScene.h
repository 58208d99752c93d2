#pragma once

#include "framework/ObjectLayer.h"
#include "framework/Scene.h"

class BonusListLayer;
class ItemListLayer;

/// The play scene: a header with the item bar, a footer with three buttons, and between them a stack of
/// views with the classroom at the bottom.
class GameScene : public Vesk::Scene {
public:
    float playTime = 0;
    int touchCount = 0;

    static GameScene* create() { return engine::create<GameScene>(); }
    /// The current scene if it is the play scene, which it no longer is once a fade to another has begun.
    static GameScene* current();
    ~GameScene() override;
    bool init();

    /// Pushes a view and hides the one below. Above the classroom, a view that shows a broken picture does
    /// not open.
    void addObjectLayer(ObjectLayer* view);
    /// Pops the views on top that show a picture found broken since they opened.
    void closeBrokenViews();
    /// Pops views, each time reloading the one below. The classroom is never popped.
    void removeObjectLayer(int count = 1);
    /// Has the visible view catch up with the game's state.
    void loadObjectLayers();
    std::vector<Ref<ObjectLayer>> getObjectLayers() const { return objectLayers; }
    ObjectLayer* topView() const { return objectLayers.back(); }

    Widget* getLayer() const { return layerNode; }
    ItemListLayer* getItemListLayer() const { return itemListLayer; }
    BonusListLayer* getBonusListLayer() const { return bonusListLayer; }

    void setBtnVisble(ObjectLayer* top);
    void setBtnVisble(bool left, bool right, bool back);
    /// Whether the back button takes touches.
    void setTouchBlockEnabled(bool enabled);
    /// Lays the bars out without their ad areas, and shows them if the tutorial has been seen.
    void setVisibleAds();
    void setVisibleAds(bool header, bool footer);
    void showFrameLayer(const std::string& text, const std::string& english, Callback onOk);

    /// Stores the play time and the touch count.
    void save();

    void update(float seconds) override { playTime += seconds; }
    void touch(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void touchCancelled(Vec2) override { touchStartPoint = {}; }

private:
    ObjectLayer* getFirstRoom();
    void setupDefaultRoom();
    void setupButtons();
    void setTouchEvent();
    void startUp();
    static void setWidgetEvent(Button* button, Callback onTap);

    Vec2 touchStartPoint;
    Widget* headerNode = nullptr;
    Widget* footerNode = nullptr;
    Widget* layerNode = nullptr;
    Button* backButton = nullptr;
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;
    Widget* blockWidget = nullptr;
    ItemListLayer* itemListLayer = nullptr;
    BonusListLayer* bonusListLayer = nullptr;
    std::vector<Ref<ObjectLayer>> objectLayers;
};
