/*
 * Checks actions frame by frame on nodes of the stage: when they end, where they leave a node, and
 * what happens when one removes a node or replaces the scene. The counts rest on 60 frames a
 * second, so 0.2 seconds are 12 frames.
 */
#include "tests/support/EngineTest.h"

using ActionsTest = EngineTest;

TEST_F(ActionsTest, AFadeReachesItsEndExactlyAndNotBefore) {
    Node* node = add(scene);
    node->run(sequence(fadeOut(0.2), easeInOut(fadeIn(2))));
    frames(11);
    EXPECT_GT(node->opacity(), 0);
    frames(1);
    EXPECT_EQ(node->opacity(), 0);
    frames(119);
    EXPECT_LT(node->opacity(), 255);
    frames(1);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionsTest, ANodeRemovedByOneActionIsGoneBeforeTheNextOfThatFrame) {
    const Weak<Node> doomed = add(scene);
    bool wasGone = false;
    doomed->run(
        sequence(scaleTo(0.2, 0), removeSelf(), call([] { FAIL() << "ran on after its node's end"; })));
    // Started after the node's own sequence and due in the same frame, so it sees whether the node
    // went at once or lingered until the frame's end.
    scene->run(after(0.2, [&] { wasGone = !doomed; }));
    frames(12);
    EXPECT_TRUE(wasGone);
}

TEST_F(ActionsTest, ActionsWaitForTheStageAndDieWithTheirNode) {
    const Ref<Node> parent = engine::make<Node>();
    int calls = 0;
    add(parent)->run(forever(after(0.1, [&] { ++calls; })));
    frames(60);
    EXPECT_EQ(calls, 0);

    scene->addChild(parent);
    frames(60);
    EXPECT_EQ(calls, 10);

    // The Ref keeps the parent and its child alive, so it is leaving the stage that ends the
    // child's action for good.
    parent->removeFromParent();
    scene->addChild(parent);
    frames(60);
    EXPECT_EQ(calls, 10);
}

TEST_F(ActionsTest, ARotationGoesTheLongWayRound) {
    Node* node = add(scene);
    node->run(rotateTo(1, 1000));
    frames(30);
    // The short way would treat 1000 as 280 degrees and never pass 500.
    EXPECT_NEAR(node->rotation(), 500, 0.1);
    frames(30);
    EXPECT_EQ(node->rotation(), 1000);
}

TEST_F(ActionsTest, AMoveAddsUpWithSteeringAndRepeatsFromWhereItEnded) {
    Node* node = add(scene);
    node->run(repeat(2, together(moveBy(0.5, {0, 100}), delay(0.1))));
    frames(15);
    // Steering in mid-move: a move that set positions from its starting point would pull x back to
    // 0.
    node->setX(40);
    frames(60);
    EXPECT_EQ(node->position(), (Vec2{40, 200}));
}

TEST_F(ActionsTest, OneLongFrameCannotSkipATimeWindow) {
    Node* node = add(scene);
    node->run(sequence(delay(0.05), toggleVisibility(), delay(0.25), toggleVisibility()));
    // Five seconds cover both toggles, yet the second must be left for a later frame.
    engine::stage().advance(5);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, ACallbackMayRemoveItsNodesParentAndStillUseIt) {
    const Weak<Node> parent = add(scene);
    add(parent)->run(after(0.1, [&] {
        parent->removeFromParent();
        ASSERT_TRUE(parent);
        parent->setX(1);
    }));
    frames(6);
    EXPECT_FALSE(parent);
}

TEST_F(ActionsTest, ASceneCanBeReplacedInTheMiddleOfAFade) {
    // The two-second fade changes scenes at its middle, frame 60, so 10 and 100 fall on either
    // side.
    for (const int framesIn : {10, 100}) {  // while the old scene shows, and while the new one does
        const Weak<engine::Scene> first = engine::stage().scene(), second = engine::make<engine::Scene>();
        Weak<engine::Scene> third;
        second->run(after(framesIn / 60.f, [&] {
            third = engine::make<engine::Scene>();
            engine::stage().fadeTo(third, 1, Color::WHITE);
        }));
        engine::stage().fadeTo(second, 2, Color::WHITE);
        frames(framesIn + 65);
        EXPECT_FALSE(first || second);
        EXPECT_EQ(engine::stage().scene(), third);
        EXPECT_FALSE(engine::stage().isInTransition());
    }
}
