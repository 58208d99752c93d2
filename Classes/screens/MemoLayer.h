#pragma once

#include "Common/BaseLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/ui/EditBox.h"

/// The player's note pad, for drawings and one typed note. Closing only hides it, so both last for as long
/// as the scene does.
class MemoLayer final : public BaseLayer, private engine::EditBox::Delegate {
public:
    static constexpr auto NAME = "MemoLayer";

    /// A new pad is already sliding in.
    static MemoLayer* create() { return engine::create<MemoLayer>(); }
    bool init();

    void show();
    void close();
    /// Takes back the last stroke.
    void remove();
    /// Throws away all strokes and the note.
    void removeAll();
    /// Dims every tool button but that one.
    void lightupButton(Widget* button);

private:
    struct Pen {
        Color color;
        float radius;
    };
    static constexpr Pen PENCIL{Color::BLACK, 3};
    /// The paper is white, so erasing is drawing, and is taken back like any other stroke.
    static constexpr Pen ERASER{Color::WHITE, 15};

    void createEditBox();
    void select(Pen chosen, const Widget* button);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    engine::DrawNode* addToStroke();
    void closeStroke();
    void removeStroke(int number);

    void editingBegan(engine::EditBox& box) override;
    void editingEnded(engine::EditBox& box) override;

    Node* rootNode = nullptr;
    Widget* drawingSurface = nullptr;
    Widget* trashButton = nullptr;
    Node* toolMarker = nullptr;
    std::vector<Widget*> padButtons;
    Text* memoText = nullptr;
    Text* animalText = nullptr;
    Widget* editingCover = nullptr;
    engine::EditBox* editBox = nullptr;

    Pen pen = PENCIL;
    /// Lasts a moment longer than the editing, so that the touch that ends it leaves no mark.
    bool editing = false;
    Vec2 touchStart;
    std::optional<Vec2> lastPoint;
    int strokeLength = 0;
    /// How many strokes are closed. That is also the number of the open one, which its nodes carry as a tag.
    int strokeCount = 0;
};
