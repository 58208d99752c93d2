/*
 * Plays the phone's two mini-games and the throwing gauge with simulated touches and frames.
 * MiniGameTest::open() walks from the classroom to an icon and remembers which game is on, and
 * part() looks nodes up in that game, so open() has to come first. startPlaying() also taps the
 * tutorial away, and the fixtures for the single games build on it. Tests that need an exact
 * situation write a node's position or velocity themselves and then let time pass.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "Manager/Verbs.h"
#include "engine/input/Touches.h"
#include "engine/scene/Stage.h"
#include "framework/GameScene.h"
#include "phone/FirstGameLayer.h"
#include "phone/PowerManager.h"
#include "phone/SecondGameLayer.h"
#include "tests/support/GameTest.h"
#include "tools/replay/Autoplay.h"

namespace {

// Holds what differs between the two games, so that one test can run on either. The prize comes
// with the win, and rewardShown once the phone is back and shows its reward.
struct App {
    const char* icon;
    std::string scene;
    const char* music;
    int pageCount;
    ConditionType prize, rewardShown;
};

const App PADDLE{"icon2",
                 "FirstGameLayer",
                 Sound::BGM_MINI_GAME_1,
                 2,
                 ConditionType::PADDLE_GAME_WON,
                 ConditionType::PADDLE_REWARD_SHOWN};
const App TRAMPOLINE{"icon3",
                     "SecondGameLayer",
                     Sound::BGM_MINI_GAME_2,
                     4,
                     ConditionType::TRAMPOLINE_GAME_WON,
                     ConditionType::TRAMPOLINE_REWARD_SHOWN};

// GoogleTest finds this through the namespace of App and prints the scene's name instead of the
// struct's bytes.
void PrintTo(const App& app, std::ostream* stream) {
    *stream << app.scene;
}

const Flags BOTH_INSTALLED = {used(ItemType::PHONE), ConditionType::PHONE_UNLOCKED,
                              ConditionType::STORE_PASSWORD_ENTERED, ConditionType::APP_INSTALLED};

class MiniGameTest : public GameTest {
protected:
    void open(const App& game) {
        app = &game;
        backToClassroom();
        visit(Wall::FRONT, {"tv", "phone", "phone", game.icon});
    }
    /// Opens the game in a new play scene, and taps through to where the player takes over.
    void startPlaying(const App& game) {
        start(BOTH_INSTALLED);
        open(game);
        tap(game.scene + ":start");
        // A tap on a page that is still fading in is lost, so each page must be opaque first: two
        // pages for the paddle game, four for the trampoline.
        for (int page = 1; page <= game.pageCount; ++page) {
            waitUntil([&] { return part(numbered("tutorial_", page)).isOpaque(); });
            tapCentre();
        }
        wait(1.1);
        waitForInput();
    }
    void tapCentre() {
        waitForInput();
        tap("320,568");
    }
    void waitUntil(const std::function<bool()>& isSo) {
        // The condition is checked before each frame, so one that already holds costs no time. The
        // limit turns an endless wait into an error after some 1800 frames.
        for (int frames = 0; !isSo(); ++frames) {
            if (frames > 30 * 60) throw Player::Error("waited in vain");
            player->frame();
        }
    }
    // An empty path gives the root node of the scene, whose parent is the layer object itself.
    Node& part(const std::string& path) const { return node(app->scene + ":" + path); }

    const App* app = nullptr;
};

// ---- Either game

class EitherGame : public MiniGameTest, public testing::WithParamInterface<App> {};
INSTANTIATE_TEST_SUITE_P(MiniGames, EitherGame, testing::Values(PADDLE, TRAMPOLINE));

TEST_P(EitherGame, AWinCompletesItsConditionAndReturnsToThePhone) {
    start(BOTH_INSTALLED);
    open(GetParam());
    wait(1.1);
    EXPECT_EQ(player->sound.music, app->music);

    play("autoplay");
    EXPECT_EQ(top(), "SmartPhoneLayer");
    EXPECT_EQ(newFlags(), (Flags{app->prize, app->rewardShown}));
    EXPECT_TRUE(heard(Sound::CLAP));
    waitForInput();
    EXPECT_EQ(player->sound.music, Sound::BGM_GAME);
}

TEST_P(EitherGame, TwoTapsInOneFrameTurnOnePage) {
    start(BOTH_INSTALLED);
    open(GetParam());
    tap(app->scene + ":start");
    for (int page = 1; page <= app->pageCount; ++page) {
        const Node& sheet = part(numbered("tutorial_", page));
        waitUntil([&] { return !sheet.isTransparent(); });
        tap("320,568");  // too early: it is still fading in
        wait(3);
        ASSERT_TRUE(sheet.isOpaque()) << page;
        for (int taps = 0; taps < 2; ++taps) {
            // No frame runs between the two taps, so a tutorial that counted both would skip a
            // page.
            player->down({320, 568});
            player->up();
        }
    }
    wait(2.1);
    EXPECT_TRUE(part("frame").isTransparent());
    EXPECT_TRUE(canSee(app->scene + ":score"));
}

TEST_P(EitherGame, LeavingAtAnyMomentLeavesNothingBehind) {
    // Thrown from the frame hook to break out of autoplay at the chosen moment.
    struct TimeIsUp {};
    start(clearedGame());  // in which a game that has been won opens again
    open(GetParam());
    backToClassroom();
    wait(2);  // every manager that a visit needs exists by now
    const float volume = player->sound.musicVolume;
    const int objects = engine::Object::liveCount();

    int round = 0;
    // The first two seconds are tried every 0.05 s and the rest every 0.35 s, about 180 rounds. If
    // the game is won before the moment comes, autoplay simply returns and the round leaves from
    // the phone.
    for (float moment = 0; moment < 50; moment += moment < 2 ? 0.05f : 0.35f) {
        SCOPED_TRACE(moment);
        open(GetParam());
        const double end = player->device.time + moment;
        player->afterFrame = [&] {
            if (player->device.time > end) throw TimeIsUp{};
        };
        try {
            autoplay(*player);
        } catch (TimeIsUp) {
        }
        // The hook refers to this round's end time, so it must go before the round does.
        player->afterFrame = nullptr;
        engine::touches().cancelAll();

        // A press that began before a block still counts, which is how a player gets out in the middle of
        // one.
        waitForInput();
        player->down(player->point("GameScene:footer/back"));
        wait(round++ % 2 ? 1.5 : 0);
        player->up();
        ASSERT_NE(top(), "GameLayer");

        backToClassroom();
        wait(2);
        ASSERT_EQ(engine::stage().scene()->physics().bodyCount(), 0);
        // The count was taken after a first visit, so a single object kept by a round shows here,
        // with its moment in the trace.
        ASSERT_EQ(engine::Object::liveCount(), objects);
        ASSERT_EQ(player->sound.music, Sound::BGM_GAME);
        ASSERT_FLOAT_EQ(player->sound.musicVolume, volume);
    }
}

TEST_P(EitherGame, LeavingWinsNothing) {
    startPlaying(GetParam());
    back();
    wait(20);
    EXPECT_EQ(top(), "SmartPhoneLayer");
    EXPECT_EQ(newFlags(), Flags{});
}

TEST_F(MiniGameTest, LocalizingFindsItsPicturesAndLabels) {
    start(BOTH_INSTALLED);
    open(PADDLE);
    static_cast<FirstGameLayer*>(part("").parent())->localize();
    EXPECT_EQ(part("tutorial_2").child<Text>("label")->text(), "通过移动黑板擦\n\n来弹射橡皮擦!");
    open(TRAMPOLINE);
    static_cast<SecondGameLayer*>(part("").parent())->localize();
    EXPECT_EQ(part("").child<Widget>("title")->image(), "title_en_2.png");
}

// ---- The paddle game

class PaddleGame : public MiniGameTest {
protected:
    // The ball rests here until it is served, and the tests read equality with this point as a
    // ball out of play.
    static constexpr Vec2 SERVE_SPOT{320, 150};

    void SetUp() override {
        startPlaying(PADDLE);
        ball = &part("ball");
        paddle = &part("me");
    }
    void serve() {
        tapCentre();
        wait(0.75);
    }
    void putBall(Vec2 position, Vec2 velocity) {
        ball->setPosition(position);
        ball->body()->velocity = velocity;
        ball->body()->spin = 0;
    }

    Node* ball = nullptr;
    Node* paddle = nullptr;
};

TEST_F(PaddleGame, OnlyATouchBetweenTheBarsServes) {
    for (const char* point : {"20,200", "20,936"}) tap(point);
    wait(1);
    EXPECT_EQ(ball->position(), SERVE_SPOT);

    serve();
    const Vec2 velocity = ball->body()->velocity;
    // A speed of 300 at a slope of 3 is about 95 sideways and 285 upwards; abs allows a serve to
    // either side.
    EXPECT_NEAR(velocity.length(), 300, 0.1);
    EXPECT_NEAR(velocity.y / std::abs(velocity.x), 3, 0.01);
    EXPECT_EQ(paddle->position(), (Vec2{320, 50}));
}

TEST_F(PaddleGame, ThePaddleFollowsTheFingerWithinItsBand) {
    serve();
    player->down({200, 300});
    wait(0.05);
    // The paddle takes the finger's x only while x is between 120 and 520, both excluded, and y is
    // below 400. Outside, it is not clamped but stays: the finger at 300, 400 leaves it at 210.
    const struct {
        Vec2 finger;
        float paddleX;
    } DRAGS[] = {
        {{210, 399}, 210}, {{300, 400}, 210}, {{120, 300}, 210}, {{519, 100}, 519}, {{520, 300}, 519}};
    for (const auto& [finger, paddleX] : DRAGS) {
        player->move(finger);
        wait(0.1);
        EXPECT_EQ(paddle->position(), (Vec2{paddleX, 50})) << finger.x;
    }
}

TEST_F(PaddleGame, ABlockBuildsTheNewClimbFromTheSidewaysSpeed) {
    // The ball comes in with 200 over 150, a slope of 1.33, and leaves with 1.2. As x has turned
    // round, the sign tells the climb: at the left block a rising ball goes on rising, while at
    // the right one 150, 200 leaves with x and y both negative, so it falls.
    const struct {
        Vec2 position, velocity;
        float slope;
    } HITS[] = {{{70, 300}, {-150, 200}, 1.2},
                {{70, 300}, {-150, -200}, -1.2},
                {{570, 100}, {150, 200}, 1.2},
                {{570, 180}, {150, -200}, -1.2}};
    serve();
    for (const auto& [position, velocity, slope] : HITS) {
        putBall(position, velocity);
        wait(0.2);
        const Vec2 bounced = ball->body()->velocity;
        EXPECT_LT(bounced.x * velocity.x, 0);
        EXPECT_NEAR(bounced.y / bounced.x, slope, 0.01);
    }
}

TEST_F(PaddleGame, AMissedOrRestingBallGoesBackOnThePaddle) {
    serve();
    putBall({100, 10}, {0, -300});
    wait(0.1);
    EXPECT_EQ(ball->position(), SERVE_SPOT);

    serve();
    // At 49 each way the ball counts as resting, and is taken back between 0.9 and 1.1 s later.
    putBall({320, 300}, {49, -49});
    wait(0.9);
    EXPECT_NE(ball->position(), SERVE_SPOT);
    wait(0.2);
    EXPECT_EQ(ball->position(), SERVE_SPOT);
}

TEST_F(PaddleGame, ARallyThatNeverEndsIsServedAgain) {
    serve();
    // Putting the ball back each second keeps it from missing, scoring or resting. serve() has
    // used 0.75 s, so the ball is still in play at 89.75 s and back by 90.75.
    for (int seconds = 0; seconds < 89; ++seconds) {
        putBall({200, 300}, {100, 0});
        wait(1);
        ASSERT_NE(ball->position(), SERVE_SPOT);
    }
    putBall({200, 300}, {100, 0});
    wait(1);
    EXPECT_EQ(ball->position(), SERVE_SPOT);
}

TEST_F(PaddleGame, FollowingTheBallWinsWithinThreeMinutes) {
    const double began = player->device.time;
    autoplay(*player);
    EXPECT_LT(player->device.time - began, 180);
}

TEST_F(PaddleGame, TheOpponentGrowsTwiceAndLosesTheThirdTime) {
    for (int goals = 0; goals < 3; ++goals) {
        EXPECT_EQ(part("enemy_/1").isVisible(), goals >= 1);
        EXPECT_EQ(part("enemy_/2").isVisible(), goals >= 2);
        EXPECT_EQ(engine::stage().scene()->physics().bodyCount(), 5 + goals);
        serve();
        putBall({320, 781}, {0, 300});
        wait(1);
        EXPECT_EQ(part("enemy_/angry").isVisible(), goals < 2);
        wait(2.1);
    }
    // The last ball was put before the goal 1 + 2.1 s ago, so the win falls between 7.9 and 8.1 s
    // after that.
    wait(4.8);
    EXPECT_EQ(newFlags(), Flags{});
    wait(0.2);
    EXPECT_TRUE(isComplete(ConditionType::PADDLE_GAME_WON));
}

TEST_F(PaddleGame, AGoalCountsOnceEvenIfTheMenuEndsItsBlockEarly) {
    serve();
    putBall({320, 750}, {0, 300});
    tap("ItemListLayer:itemList/menu");
    waitForInput();
    tap("5,568");  // on the menu, but the top view hears of every touch
    wait(5);
    EXPECT_TRUE(part("enemy_/1").isVisible());
    EXPECT_FALSE(part("enemy_/2").isVisible());
}

TEST_F(PaddleGame, TheBallNeverPassesThroughThePaddle) {
    for (float offset = -90; offset <= 90; offset += 15) {
        for (const float drift : {-200, 0, 200}) {
            if (ball->position() == SERVE_SPOT) serve();
            // The start is moved against the drift so that the ball comes down on the offset:
            // offset 0 with drift 200 starts at x 300 and would reach 320 after 0.1 s, 90 lower.
            putBall({320 + offset - drift * 0.1f, 160}, {drift, -900});
            for (int frames = 0; frames < 10; ++frames) {
                player->frame(0.04);
                ASSERT_GT(ball->position().y, 100) << offset << ' ' << drift;
            }
            EXPECT_GT(ball->body()->velocity.y, 0);
        }
    }
}

TEST_F(PaddleGame, APaddleThrownOverTheBallOrSqueezingItNeverTrapsIt) {
    for (float x = 60; x <= 580; x += 20) {
        for (const float y : {20, 50, 80}) {
            serve();
            putBall({x, y}, {0, -300});
            // The finger goes 30 to the ball's inner side, held inside the band that moves the
            // paddle: x 60 gives 90 and so 121.
            const Vec2 finger{std::clamp(x + (x < 320 ? 30 : -30), 121.f, 519.f), 300};
            player->down(finger);
            player->move(finger);
            player->up();
            for (int frames = 0; ball->position().y < 200 && ball->position() != SERVE_SPOT; ++frames) {
                ASSERT_LT(frames, 5 * 60) << x << ',' << y;
                player->frame();
            }
            putBall({320, -1}, {});
            wait(0.1);
        }
    }
}

// ---- The trampoline game

class TrampolineGame : public MiniGameTest {
protected:
    void SetUp() override {
        startPlaying(TRAMPOLINE);
        boy = &part("me");
    }
    std::string score() const { return part("score").child<Text>("label")->text(); }
    void waitForSky() {
        waitUntil([&] { return !part("1").isVisible(); });
    }
    void waitForGround() {
        waitUntil([&] { return part("1").isVisible(); });
    }

    Node* boy = nullptr;
};

TEST_F(TrampolineGame, AHeldFingerSteersUpToTheEdge) {
    // 319 is just left of the middle, so he moves left at 180 a second: from 320 to 140, and then
    // he is stopped at 40. From 320 on the finger steers right, and half a second adds 90.
    player->down({319, 568});
    wait(1);
    EXPECT_NEAR(boy->position().x, 140, 1);
    wait(1);
    EXPECT_EQ(boy->position().x, 40);
    player->move({320, 568});
    wait(0.5);
    player->up();
    wait(0.5);
    EXPECT_NEAR(boy->position().x, 130, 1);
}

TEST_F(TrampolineGame, MissingTheTrampolineHurtsAndPutsHimBackOnIt) {
    for (const float x : {201, 200, 439, 440}) {
        waitForSky();
        boy->setX(320);
        waitForGround();
        boy->setX(x);
        // Asking also forgets the collisions heard so far, so the next question is about this
        // landing only.
        heard(Sound::COLLISION);
        waitForSky();
        // The trampoline holds him from 201 to 439; at 200 and 440 he misses it and is put back at
        // 320.
        const bool isMiss = x == 200 || x == 440;
        EXPECT_EQ(heard(Sound::COLLISION), isMiss) << x;
        EXPECT_NEAR(boy->position().x, isMiss ? 320 : x, 0.01);
    }
    EXPECT_EQ(score(), "0") << "nothing is to be had without steering";
}

TEST_F(TrampolineGame, ACollisionIsHeardAndKeepsThePlayerOut) {
    static_cast<SecondGameLayer*>(part("").parent())->collision();
    EXPECT_TRUE(isInputBlocked());
    EXPECT_EQ(player->sound.effects.back(), Sound::COLLISION);
}

TEST_F(TrampolineGame, TheSkiesHoldExactlyFiveThingsAndEachCountsOnce) {
    const auto thingsIn = [&](const char* sky) {
        return std::ranges::count_if(part(sky).children(), [](Node* holder) { return holder->find("obj"); });
    };
    EXPECT_EQ((std::array{thingsIn("2"), thingsIn("3"), thingsIn("4")}), (std::array<long, 3>{2, 1, 2}));

    std::string scores = "0";
    player->afterFrame = [&] {
        // Only a changed digit is added, so a leap from 1 to 3 would leave the 2 out. The score
        // can be read only while the game is on top.
        if (top() == "GameLayer" && score()[0] != scores.back()) scores += score();
    };
    autoplay(*player);
    player->afterFrame = nullptr;
    EXPECT_EQ(scores, "012345");
}

// ---- The throw gauge

class Throwing : public GameTest {
protected:
    void SetUp() override { start(); }
    void drag(Vec2 by) {
        const Vec2 from{320, 500};
        power->touch(from);
        power->touchMoved(from + by);
        power->touchEnded(from + by);
    }

    PowerManager* power = PowerManager::getInstance();
};

TEST_F(Throwing, TheDragDecidesTheThrow) {
    Node* field = engine::make<Node>();
    GameScene::current()->addChild(field);
    power->createPowerGauge(field);
    power->createArrow(field);
    // The creation order decides these indices: the gauge is the field's first child and the arrow
    // its second.
    const Node* cover = field->children()[0]->children()[0];
    const Node* arrow = field->children()[1];
    power->ballNode = field;
    field->setBody(
        engine::make<engine::PhysicsBody>(engine::PhysicsBody::Circle{10}, engine::PhysicsBody::Material{}));

    // The throw goes against the drag at five times its length: -63 gives 315. At 62 nothing is
    // thrown, and the last row shows a limit, with -1350 and 150 rather than -2000 and 200.
    const struct {
        Vec2 drag, velocity;
        float cover, arrowScale;
    } THROWS[] = {{{-62, 0}, {0, 0}, 1, 0.2},
                  {{-63, 0}, {315, 0}, 0.79, 0.21},
                  {{-160, -200}, {800, 1000}, 0, 0.21},
                  {{400, -40}, {-1350, 150}, 0, 0.21}};
    for (const auto& each : THROWS) {
        power->cancelThrow();
        drag(each.drag);
        // A second drag while the ball is thrown must change nothing, so the expectations below
        // remain those of the first.
        if (each.velocity != Vec2{}) drag({100, 100});  // one throw at a time
        EXPECT_EQ(field->body()->velocity, each.velocity);
        EXPECT_FLOAT_EQ(cover->scale().y, each.cover);
        EXPECT_FLOAT_EQ(arrow->scale().x, each.arrowScale);
    }
}

TEST_F(Throwing, WithoutBallGaugeOrArrowNothingHappens) {
    drag({-10, 0});
    drag({-200, -100});
    power->setBallPosition({10, 10});
    EXPECT_FALSE(heard(Sound::JUMP));
    tap("GameScene:footer/left");
    EXPECT_TRUE(heard(Sound::SWITCHNG));
}

}  // namespace
