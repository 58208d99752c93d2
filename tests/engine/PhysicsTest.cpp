/*
 * Runs a physics world frame by frame and compares where balls end up with values worked out from
 * velocity and time. The fixture turns gravity off, counts two contact callbacks and builds
 * elastic bodies, so a ball should leave a floor as fast as it came. Sixty frames at normal speed
 * make one second.
 */
#include "tests/support/EngineTest.h"

using engine::Contact;
using engine::PhysicsBody;

namespace {

constexpr PhysicsBody::Material ELASTIC{.restitution = 1};
const PhysicsBody::Chain DIAMOND{{{-100, 0}, {0, 50}, {100, 0}, {0, -50}, {-100, 0}}};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        world.gravity = {};
        world.onContactBegin = [this](const Contact&) { ++begun; };
        world.onContactSolved = [this](const Contact&) { ++solved; };
    }

    Node* addFixed(PhysicsBody::Outline outline, Vec2 position, Node* parent = nullptr) {
        Node* node = add(parent ? parent : scene);
        node->setPosition(position);
        node->setBody(engine::make<PhysicsBody>(std::move(outline), ELASTIC));
        node->body()->dynamic = false;
        // With all bits set, a test that wants no report has to narrow the mask on the ball.
        node->body()->contactMask = ~0u;
        return node;
    }
    /// Of radius 10.
    Node* addBall(Vec2 position, Vec2 velocity, Node* parent = nullptr) {
        Node* ball = addFixed(PhysicsBody::Circle{10}, position, parent);
        ball->body()->dynamic = true;
        ball->body()->velocity = velocity;
        return ball;
    }

    // Bound before the constructor body runs, which already uses it.
    engine::PhysicsWorld& world = scene->physics();
    int begun = 0, solved = 0;
};

TEST_F(PhysicsTest, FallsInCanvasUnitsAtTheWorldsSpeed) {
    Node* ball = addBall({0, 0}, {100, 0});
    world.gravity = {0, -980};
    world.speed = 0;
    frames(30);
    EXPECT_EQ(ball->position(), Vec2{});

    // Half speed for 60 frames and double speed for 15 give half a second each, so x is 100 and y
    // is -980 / 2 = -490.
    world.speed = 0.5;
    frames(60);
    world.speed = 2;
    frames(15);
    EXPECT_NEAR(ball->position().x, 100, 0.1);
    EXPECT_NEAR(ball->position().y, -490, 10);
    EXPECT_NEAR(ball->body()->velocity.y, -980, 0.5);
}

TEST_F(PhysicsTest, TheVelocityLimitKeepsTheDirection) {
    Node* ball = addBall({0, 0}, {600, -800});
    // The speed is 1000, so a limit of 300 scales it by 0.3 to (180, -240).
    ball->body()->velocityLimit = 300;
    ball->body()->spin = 90;
    frames(60);
    EXPECT_NEAR(ball->position().x, 180, 0.1);
    EXPECT_NEAR(ball->position().y, -240, 0.1);
    EXPECT_NEAR(ball->rotation(), 90, 0.1);
}

TEST_F(PhysicsTest, EveryShapeTurnsAFastBallBackAtItsEdge) {
    // Each outline has its top at y = 50 above the origin, so the ball of radius 10 turns at 60.
    // It covers 500 units in ten frames, 50 in each, and is back at 560 after ten more.
    const PhysicsBody::Outline FIFTY_HIGH[] = {PhysicsBody::Box{{200, 100}}, PhysicsBody::Circle{50}, DIAMOND,
                                               PhysicsBody::Chain{{{-100, 50}, {100, 50}}}};
    for (const PhysicsBody::Outline& outline : FIFTY_HIGH) {
        SCOPED_TRACE(&outline - FIFTY_HIGH);
        Node* floor = addFixed(outline, {0, 0});
        Node* ball = addBall({0, 560}, {0, -3000});
        frames(20);
        EXPECT_NEAR(ball->body()->velocity.y, 3000, 1);
        EXPECT_NEAR(ball->position().y, 560, 15);
        floor->removeFromParent();
        ball->removeFromParent();
    }
}

TEST_F(PhysicsTest, MasksDecideBouncesAndReportsApart) {
    const struct {
        uint32_t collisionMask, contactMask;
        bool bounces, isReported;
    } CASES[] = {{2, 2, true, true}, {2, 4, true, false}, {4, 2, false, true}, {4, 4, false, false}};

    addFixed(PhysicsBody::Box{{200, 20}}, {0, 0})->body()->category = 2;
    for (const auto& [collisionMask, contactMask, bounces, isReported] : CASES) {
        begun = solved = 0;
        // The ball meets the floor at y = 20 after 0.4 s; the second ends at 140 after a bounce
        // and at -100 without one.
        Node* ball = addBall({0, 100}, {0, -200});
        ball->body()->collisionMask = collisionMask;
        ball->body()->contactMask = contactMask;
        frames(60);
        EXPECT_EQ(ball->position().y > 0, bounces);
        EXPECT_EQ(begun, isReported);
        EXPECT_EQ(solved, bounces && isReported);
        ball->removeFromParent();
    }
}

TEST_F(PhysicsTest, BodiesFollowNestedNodesThatAreMovedByHand) {
    Node* holder = add(scene);
    addFixed(PhysicsBody::Box{{20, 200}}, {100, 0}, holder);
    Node* field = add(scene);
    field->setPosition({0, 500});
    Node* ball = addBall({0, 0}, {200, 0}, field);
    frames(60);
    EXPECT_EQ(begun, 0);

    // So far the ball passed 400 units above the wall. Now the near face is at x = 310, so the
    // ball turns at 300 and is back at 200 after a second.
    holder->setPosition({220, 500});
    frames(60);
    EXPECT_EQ(begun, 1);
    EXPECT_NEAR(ball->position().x, 200, 8);
    EXPECT_NEAR(ball->position().y, 0, 0.1);

    ball->setPosition({400, 0});
    frames(60);
    EXPECT_EQ(begun, 2);
    EXPECT_GT(ball->position().x, 400);
}

TEST_F(PhysicsTest, AClosedChainPushesOutABallThatItIsDroppedOn) {
    // It rests inside the diamond and touches no edge, so only a chain treated as filled can move
    // it.
    Node* ball = addBall({0, 15}, {});
    frames(1);
    addFixed(DIAMOND, {0, 0});
    frames(30);
    EXPECT_GT(ball->position().length(), 50);
}

TEST_F(PhysicsTest, ACallbackMayRemoveABodyWhoseOtherContactsArePending) {
    addFixed(PhysicsBody::Box{{100, 20}}, {-50, 0});
    // The boxes meet at x = 0, so the ball lands on both in the same step.
    addFixed(PhysicsBody::Box{{100, 20}}, {50, 0});
    const Weak<Node> ball = addBall({0, 100}, {0, -200});
    world.onContactBegin = [&](const Contact& contact) {
        ++begun;
        (contact.a.dynamic ? contact.a : contact.b).node()->removeFromParent();
    };
    frames(60);
    EXPECT_FALSE(ball);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(solved, 0);
    EXPECT_EQ(world.bodyCount(), 2);
}

TEST_F(PhysicsTest, ANewBodyReplacesTheOldOne) {
    Node* floor = addFixed(PhysicsBody::Box{{200, 20}}, {0, 0});
    frames(1);
    floor->setBody(engine::make<PhysicsBody>(PhysicsBody::Circle{5}, ELASTIC));
    // At x = 60 the ball would hit the old box, but it misses the circle of radius 5.
    Node* ball = addBall({60, 100}, {0, -200});
    frames(60);
    EXPECT_LT(ball->position().y, 0);
    EXPECT_EQ(world.bodyCount(), 2);
}

}  // namespace
