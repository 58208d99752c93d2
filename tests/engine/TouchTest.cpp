/*
 * Sends touches into the engine by hand and reads from one string who received them and in which
 * order. Widgets add their letter for a finished tap and an x for a cancel, while listeners add
 * theirs as soon as a touch begins. A touch that reaches nobody adds nothing, so a wrong receiver
 * shows as a different string.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/support/EngineTest.h"

using engine::touches;

class TouchTest : public EngineTest {
protected:
    /// 100 x 100 around (100, 100). Writes its letter when tapped, and "x" when cancelled.
    Widget* addWidget(Node* parent, char letter) {
        auto* widget = add<Button>(parent);
        widget->setSize({100, 100});
        widget->setPosition(CENTRE);
        widget->onTouch([this, letter](Widget::Phase phase) {
            if (phase == Widget::Phase::Ended) events += letter;
            if (phase == Widget::Phase::Cancelled) events += 'x';
        });
        return widget;
    }

    engine::TouchListener* addListener(Node* node, char letter) {
        auto* listener = engine::make<engine::TouchListener>();
        // The comma operator notes the letter and then returns true. Claiming a touch does not
        // keep it from listeners further down; swallows does.
        listener->onBegan = [this, letter](const Touch&) { return events += letter, true; };
        node->addListener(listener);
        return listener;
    }

    static constexpr Vec2 CENTRE{100, 100};
    std::string events;
};

TEST_F(TouchTest, OrderIsGlobalZThenReverseDrawOrderUntilOneSwallows) {
    Node* bottom = add(scene);
    addListener(bottom, '-');
    Node* first = add(scene);
    addListener(first, 'a');
    first->setGlobalZ(5);
    Node* raised = add(scene);
    addListener(raised, 'c');
    addListener(add(raised), 'b');
    raised->setLocalZ(1);
    Node* hidden = add(scene);
    addListener(hidden, 'd')->swallows = true;
    hidden->setVisible(false);

    // Global z puts a first. The child b is drawn after its parent c, so it is asked before it.
    // Then d, though hidden, swallows the touch, and the bottom listener is not reached.
    tap(CENTRE);
    EXPECT_EQ(events, "abcd");
}

TEST_F(TouchTest, AWidgetTakesTouchesWhileTransparentButNotWhileItOrAParentIsHidden) {
    addWidget(scene, 'a');
    Node* parent = add(scene);
    Widget* upper = addWidget(parent, 'b');

    upper->setOpacity(0);
    tap(CENTRE);
    upper->setVisible(false);
    tap(CENTRE);
    upper->setVisible(true);
    parent->setVisible(false);
    tap(CENTRE);
    EXPECT_EQ(events, "baa");
}

TEST_F(TouchTest, AReleaseOutsideOrAfterHidingIsACancel) {
    Widget* widget = addWidget(scene, 'a');
    touches().begin(0, CENTRE);
    // The widget ends at x = 150, so this is just outside.
    touches().end(0, {151, 100});
    touches().begin(0, CENTRE);
    widget->setVisible(false);
    touches().end(0, CENTRE);
    EXPECT_EQ(events, "xx");
}

TEST_F(TouchTest, ASecondFingerCannotTapWhileAWidgetIsHeld) {
    addWidget(scene, 'a');
    addWidget(scene, 'b')->setX(300);
    touches().begin(0, CENTRE);
    touches().begin(1, {300, 100});
    touches().end(1, {300, 100});
    touches().end(0, CENTRE);
    // No widget is held any more, so b can be tapped; its earlier touch left nothing, not even an
    // x.
    tap({300, 100});
    EXPECT_EQ(events, "ab");
}

TEST_F(TouchTest, NothingIsDeliveredDuringATransition) {
    auto* next = engine::make<engine::Scene>();
    addWidget(scene, 'a');
    addWidget(next, 'b');
    touches().begin(1, CENTRE);
    engine::stage().fadeTo(next, 1, Color::WHITE);
    touches().end(1, CENTRE);
    for (int frame = 0; frame < 60; ++frame) {
        tap(CENTRE);
        frames(1);
    }
    EXPECT_EQ(events, "");
    frames(2);
    tap(CENTRE);
    EXPECT_EQ(events, "b");
}

TEST_F(TouchTest, ACallbackMayRemoveListenersAndNodesThatAreStillToBeAsked) {
    Node* lowest = add(scene);
    addListener(lowest, '-');
    Node* middle = add(scene);
    engine::TouchListener* doomed = addListener(middle, '-');
    Node* top = add(scene);
    frames(1);
    // Replaces the callback that notes the letter, so the string stays empty unless a removed
    // listener is still called.
    addListener(top, '-')->onBegan = [&](const Touch&) {
        middle->removeListener(doomed);
        lowest->removeFromParent();
        top->removeFromParent();
        return true;
    };
    tap(CENTRE);
    EXPECT_EQ(events, "");
}

TEST_F(TouchTest, DraggingAnEntryScrollsItsListAndIsNoTap) {
    auto* list = add<engine::ScrollView>(scene);
    list->setAnchor({0, 0});
    list->setSize({200, 150});
    addWidget(list, 'a');
    Widget* below = addWidget(list, 'b');
    below->setY(-20);

    // The finger starts on a and moves up by 89, but the list stops after 70, when the lower edge
    // of b reaches 0. Then b is centred at 50 and can be tapped, while a is centred at 170, above
    // the list's height of 150.
    touches().begin(0, {100, 60});
    touches().move(0, {100, 149});
    touches().end(0, {100, 149});
    EXPECT_EQ(below->position().y, 50) << "stops at the end of the list";
    tap({100, 50});
    tap({100, 170});  // where the first entry now sticks out of the list
    EXPECT_EQ(events, "xb");
}

TEST_F(TouchTest, ASliderFollowsTheFingerToItsEnds) {
    auto* slider = add<engine::Slider>(scene);
    add<engine::LoadingBar>(slider)->setName("fill");
    add(slider)->setName("knob");
    slider->setSize({200, 50});
    slider->setPosition(CENTRE);
    slider->setTouchEnabled(true);

    // The slider is 200 wide around x = 100 and so runs from 0 to 200: 60 is 30 percent, and 500
    // is held at 100.
    touches().begin(0, {60, 100});
    EXPECT_EQ(slider->percent(), 30);
    touches().move(0, {500, 300});
    EXPECT_EQ(slider->percent(), 100);
    EXPECT_EQ(slider->child("knob")->position().x, 200);
}
