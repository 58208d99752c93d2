#pragma once

#include "Common/BaseLayer.h"
#include "Manager/Verbs.h"
#include "constants/ObjectConstants.h"

inline constexpr Size VIEW{640, 736};

/// A view on the play scene's stack. It is made anew each time it opens, and shows only what the progress
/// tables say. A close-up's `init` begins with `loadPage`, binds its taps, and ends with `present`.
class ObjectLayer : public BaseLayer {
public:
    enum class Direction { RIGHT = 1, LEFT = 3 };

    static ObjectLayer* create(Rect rect) {
        return engine::createWith<ObjectLayer>(&ObjectLayer::init, rect);
    }
    /// A view of nothing but one picture; given a widget, it grows out of that.
    static ObjectLayer* createDummyObjectLayer(const std::string& image, Widget* from = nullptr);
    ~ObjectLayer() override;
    bool init(Rect rect);

    /// Slides to the next of four pages. Some things in the room only happen while the player looks away.
    virtual void switchThePoint(Direction direction);
    /// Brings the view up to date with the game's state: when it opens, and whenever it is uncovered.
    virtual void loadLayer() {}
    /// The view's last step. An override must pass `done` on, which removes the view at once.
    virtual void close(Callback done);

    void showNextLayer(ObjectLayer* next);
    /// Whether a picture that the view shows now is known to be broken. Pictures still being made are not
    /// waited for.
    bool showsBrokenPicture() const;
    /// The widget shows while the item is not got, and a tap picks it up: only with `required` selected, if
    /// there is one, and after calling `onTaken`.
    void setItemEvent(ItemType item, Widget* widget, ItemType required = ItemType::NONE,
                      Callback onTaken = {});
    /// The widget shows in the bonus phase until the animal is found, which a tap does.
    void setBonusGameItem(ItemType location, Widget* widget);
    /// Swallows every touch for a while, or until the view goes.
    void touchBlock(float seconds);
    /// Grows the page out of a point.
    void open(Vec2 from);
    /// Fades in the page's "action_1", "action_2" and so on, one every two seconds.
    void runActions(float wait, bool fadesOut);

    Widget* page() const { return pointWidgets[currentPoint]; }
    /// A child of the page that is showing.
    template <class T = Widget>
    T* child(const std::string& name) const {
        return page()->child<T>(name);
    }

protected:
    /// Sets up a view whose one page is the "front" of a scene file.
    bool loadPage(const char* sceneFile);
    bool present();

    template <class View>
    void opensOnTap(Widget* target) {
        setWidgetEvent(target, [this] { showNextLayer(View::create()); });
    }
    /// Binds a tap that counts only with that item selected.
    void onUse(ItemType item, Widget* target, Callback use);
    /// The usual way to use an item up: a jingle, and a second in which its picture fades in.
    void place(ItemType item, Node* picture);
    /// Makes a sound on each tap, but at most once a second.
    void soundsOnTap(Widget* target, const char* sound);
    /// Says so if the bar has no room for another item.
    static bool isBarFull();
    static void countAnimal(ItemType location);
    /// Pops this view, and further ones below it, unless it has been covered or the scene is ending.
    void leaveAfter(float seconds, int count = 1);

    /// Seconds since the last press on a pad.
    float inputElapsed = 0;
    int currentPoint = 0;
    std::vector<Ref<Widget>> pointWidgets;

private:
    void completeDeferredConditions(Direction direction);
    void fadeAway(Widget* widget, Callback then);

    static constexpr float switchDuration = 0.2f;
    std::vector<Weak<Node>> touchBlocks;
};
