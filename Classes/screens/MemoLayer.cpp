/*
 * Turns touches into numbered strokes of small draw nodes on the sheet, and keeps a typed note
 * beside them. The touch handlers add nodes tagged with the open stroke's number, closeStroke
 * moves on to the next number, and undo finds nodes again by that tag. The edit box reports to
 * this layer as its delegate: while it is open the flag editing keeps touches from drawing, and
 * when it closes its text is copied to the label. show and close only slide the layer and switch
 * its visibility, so they never touch the contents.
 */
#include "screens/MemoLayer.h"

#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "constants/ObjectConstants.h"
#include "platform/NativeLauncher.h"

using engine::EditBox;
using engine::log::debug;

namespace {

constexpr float SLIDE_SECONDS = 0.3f;
constexpr Vec2 OFF_SCREEN{CANVAS.width, 0};
/// The tool tray hangs this far over the screen's edge, as the play scene's footer does.
constexpr float TRAY_Y = -100;

constexpr int STROKE_Z = 20;
constexpr int COVER_Z = 110;
constexpr int SEGMENT_OPACITY = 216;
/// What each segment adds to the length of its stroke.
constexpr int LINE_WIDTH = 2;
constexpr int MOST_NODES_REMOVED = 10'000;

constexpr engine::Font NOTE_FONT{30};
constexpr size_t NOTE_LENGTH = 1000;
/// Between the sides of the sheet and the note, typed or shown.
constexpr Vec2 NOTE_MARGIN{30, EditBox::PADDING.y};
constexpr Size NOTE_AREA{CANVAS.width - 2 * NOTE_MARGIN.x, 2272};
/// From the note's top down to the tray.
constexpr float NOTE_ROOM = 936;
constexpr Size EDIT_BOX_SIZE{CANVAS.width, 250};
/// Never the number of a stroke.
constexpr int EDIT_BOX_TAG = -2;

}  // namespace

bool MemoLayer::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    setName(NAME);
    rootNode = addSceneFile(Constants::MemoLayer::NAME);
    drawingSurface = rootNode->child<Widget>(ObjectName::BACK);
    editingCover = rootNode->child<Widget>(ObjectName::CLOSE);
    memoText = rootNode->child<Text>(ObjectName::LABEL);
    animalText = rootNode->child<Text>(ObjectName::ANIMAL);

    Widget* pad = rootNode->child<Widget>(ObjectName::OBJ);
    Widget* penButton = pad->child<Widget>(ObjectName::BLACK);
    Widget* eraserButton = pad->child<Widget>(ObjectName::WHITE);
    Widget* undoButton = pad->child<Widget>(ObjectName::BACK);
    Widget* textButton = pad->child<Widget>(ObjectName::LABEL);
    trashButton = pad->child<Widget>(ObjectName::TRASH);
    toolMarker = pad->child(ObjectName::IMAGE);
    padButtons = {textButton, trashButton, penButton, eraserButton, undoButton};

    animalText->setVisible(false);
    pad->setY(TRAY_Y);
    memoText->setArea(NOTE_AREA);
    createEditBox();

    setWidgetEvent(pad->child<Widget>(ObjectName::CLOSE), [this] { close(); });
    setWidgetEvent(penButton, [=, this] { select(PENCIL, penButton); });
    setWidgetEvent(eraserButton, [=, this] { select(ERASER, eraserButton); });
    setWidgetEvent(undoButton, [this] { remove(); });
    setWidgetEvent(trashButton, [this] { removeAll(); });
    setWidgetEvent(textButton, [this] { editBox->beginEditing(); });

    // show returns at once for a visible layer, so the pad has to be hidden and moved aside before
    // the first call.
    setPosition(OFF_SCREEN);
    setVisible(false);
    show();
    return true;
}

void MemoLayer::createEditBox() {
    // init hides animalText before it calls this, so the box hangs from 1126. With the anchor {0,
    // 1} that is the height of its upper edge, and the label below is inset by the same margin as
    // the box's padding, which puts the shown note where it was typed.
    const float top = animalText->isVisible() ? 1026 : 1126;
    editBox = engine::make<EditBox>(EDIT_BOX_SIZE, Constants::ImageFileName::WHITE, NOTE_FONT, Color::BLACK);
    editBox->setAnchor({0, 1});
    editBox->setPosition({0, top});
    editBox->setMaxLength(NOTE_LENGTH);
    editBox->setDelegate(this);
    editBox->setTag(EDIT_BOX_TAG);
    editBox->setPadding(NOTE_MARGIN);
    editBox->setVisible(false);
    drawingSurface->addChild(editBox);

    memoText->setAnchor({0, 1});
    memoText->setPosition({NOTE_MARGIN.x, top - NOTE_MARGIN.y});
    editingCover->setGlobalZ(COVER_Z);
    editingCover->setLocalZ(COVER_Z);
}

void MemoLayer::show() {
    // A pad that is still sliding out counts as visible too, and can be shown again only after
    // close has hidden it.
    if (isVisible()) return;
    blockTouches(SLIDE_SECONDS);
    AdManager::getInstance()->hideNativeMovie();
    NativeLauncher::hideHeaderBanner();
    // Stays true during the slide; the last step of the sequence below clears it.
    GameManager::isTouch = true;

    rootNode->setOpacity(TRANSPARENT);
    rootNode->run(easeInOut(fadeIn(SLIDE_SECONDS)));
    setVisible(true);
    run(sequence(easeInOut(moveTo(SLIDE_SECONDS, {0, 0})), call([] { GameManager::isTouch = false; })));
    playSound(Sound::PAPER, 0.7);
}

void MemoLayer::close() {
    playSound(Sound::PAPER, 0.7);
    blockTouches(SLIDE_SECONDS);
    // Runs only after the slide, as hiding the layer earlier would cut the movement short. The
    // header banner stays away while the menu is open, because the menu hides it for its own
    // lifetime.
    const auto hide = [this] {
        setVisible(false);
        AdManager::getInstance()->showPanelView();
        if (!GameManager::getInstance()->isMenuLayer()) NativeLauncher::showHeaderBanner();
    };
    rootNode->run(easeInOut(fadeOut(SLIDE_SECONDS)));
    run(sequence(easeInOut(moveTo(SLIDE_SECONDS, OFF_SCREEN)), call(hide)));
}

// ---- Tools

void MemoLayer::select(Pen chosen, const Widget* button) {
    // Nodes take their colour and radius from pen as they are made, so a change of tool leaves
    // earlier strokes alone.
    pen = chosen;
    toolMarker->setPosition(button->position());
}

void MemoLayer::remove() {
    debug("%d", strokeCount);
    // With three closed strokes the count is 3 and their numbers are 0 to 2. Undo lowers the count
    // to 2 and removes the nodes tagged 2, and the next stroke uses that number again.
    if (strokeCount > 0) removeStroke(--strokeCount);
}

void MemoLayer::removeAll() {
    // The label and the box each hold the note. If the box kept its text, the next editing would
    // bring the old note back.
    memoText->setText("");
    editBox->setText("");
    playSound(Sound::TRASH);
    // Keeps repeated taps from replaying the sound for a second.
    trashButton->setTouchEnabled(false);
    trashButton->run(after(1, [this] { trashButton->setTouchEnabled(true); }));

    debug("%d", strokeCount);
    while (strokeCount > 0) removeStroke(--strokeCount);
}

void MemoLayer::lightupButton(Widget* button) {
    // The chosen button is in the list as well, so it must be restored after the loop.
    for (Widget* each : padButtons) each->setOpacity(OPAQUE / 5);
    button->setOpacity(OPAQUE);
}

// ---- Drawing

bool MemoLayer::onTouchBegan(const Touch& touch) {
    touchStart = touch.location;
    return isVisible();
}

void MemoLayer::onTouchMoved(const Touch& touch) {
    // The first move of a touch only records a point, as there is none yet to draw from. Moves
    // through A, B and C thus give two segments, A to B and B to C, and a strokeLength of 4.
    if (lastPoint && touch.location != touchStart && !editing) {
        engine::DrawNode* segment = addToStroke();
        segment->setOpacity(SEGMENT_OPACITY);
        segment->drawSegment(*lastPoint, touch.location, pen.radius);
        strokeLength += LINE_WIDTH;
    }
    // Recorded even when nothing was drawn, so that the next segment starts here.
    lastPoint = touch.location;
}

void MemoLayer::onTouchEnded(const Touch& touch) {
    // A length of 0 means that no segment was drawn, so a plain tap leaves a dot. The dot carries
    // the open stroke's number, and must therefore be added before closeStroke raises the count.
    if (strokeLength == 0 && !editing) addToStroke()->drawDot(touch.location, pen.radius);
    closeStroke();
}

void MemoLayer::onTouchCancelled(const Touch&) {
    // Unlike a lifted finger it leaves no dot, and so perhaps nothing to take back.
    if (strokeLength > 0) closeStroke();
    lastPoint.reset();
}

engine::DrawNode* MemoLayer::addToStroke() {
    auto* node = engine::make<engine::DrawNode>();
    node->setColor(pen.color);
    node->setTag(strokeCount);
    drawingSurface->addChild(node, STROKE_Z);
    return node;
}

void MemoLayer::closeStroke() {
    ++strokeCount;
    debug("count %d", strokeLength);
    debug("draw count %d", strokeCount);
    strokeLength = 0;
    lastPoint.reset();
}

void MemoLayer::removeStroke(int number) {
    // Each pass removes one node with this tag, and the search that finds none ends the loop. The
    // bound limits the work of a single call.
    for (int removed = 0; removed < MOST_NODES_REMOVED; ++removed) {
        Node* node = drawingSurface->findByTag(number);
        if (!node) return;
        node->removeFromParent();
    }
}

// ---- The note

void MemoLayer::editingBegan(EditBox& box) {
    editingCover->setVisible(true);
    editingCover->setOpacity(TRANSPARENT);
    editingCover->run(fadeIn(0.2));
    box.setVisible(true);
    memoText->setVisible(false);
    editing = true;
}

void MemoLayer::editingEnded(EditBox& box) {
    box.setVisible(false);
    memoText->setVisible(true);
    memoText->setText(box.text());
    editingCover->setVisible(false);
    // The text button may have opened the box again by then.
    run(after(0.1, [this] { editing = editBox->isVisible(); }));

    // The label has a fixed area, so a temporary text of the same font and width measures how high
    // the note really is. It is never added to the layer.
    Text* measure = engine::make<Text>(box.text(), NOTE_FONT);
    measure->setArea({NOTE_AREA.width, 0});
    // Only shrinks: a note 1872 high gets 936 / 1872 = 0.5, while one 468 high keeps 1. The label
    // is anchored at its upper left corner, so it shrinks towards the top of the sheet.
    memoText->setScale(std::min(1.f, NOTE_ROOM / measure->size().height));
}
