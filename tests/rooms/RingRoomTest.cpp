/*
 * Plays the boxing ring's room and its close-ups: the gong, the bout, the bowl for the animals and
 * the things behind the shutter. startInRoom() adds the flags that open the way in, and the tests
 * then compare whole strings from pictures() and punches() instead of single nodes. Some changes,
 * such as a lured animal, appear only after a turn in the classroom, for which takeAWalk() stands.
 * The bout's outcome outlasts its view, so the order of visits matters.
 */
#include "Manager/ProgressManager.h"
#include "rooms/ringroom/Kangaroo.h"
#include "tests/support/GameTest.h"

using enum ItemType;
using enum ConditionType;

// Reads the room as text. One string lists the visible pictures in drawing-tree order and another
// gives a bout second by second, so an unexpected extra picture fails a test as well as a missing
// one.
class RingRoomTest : public GameTest {
protected:
    void startInRoom(const Flags& flags) {
        start(flags + Flags{used(KEY), PIANO_DOOR_UNLOCKED});
        enter();
    }

    void enter() {
        visit(Wall::BACK, {"door1", "open", "open"});
        // A failed assertion here returns from this helper only, and the calling test carries on.
        ASSERT_EQ(top(), "RingRoom");
    }

    /// Goes back to the classroom, turns once and returns.
    void takeAWalk() {
        backToClassroom();
        // The turn is what lets a lured animal arrive; going out and in again without it would not
        // test that.
        turnRight();
        enter();
    }

    /// The names of the top view's pictures that can be seen, of those that come and go.
    std::string pictures() const {
        std::string seen;
        for (const auto& each : node(top() + ":front").children()) {
            const std::string& name = each->name();
            // Unnamed children and the fixed ring and desk would only clutter the result, so they
            // are left out.
            if (name.empty() || name == "ring" || name == "desk") continue;
            if (canSee(top() + ":front/" + name)) seen += (seen.empty() ? "" : " ") + name;
        }
        return seen;
    }

    /// Who punches in each of the next seconds: B for blue, R for red, or . for nobody.
    std::string punches(int seconds) {
        std::string seen;
        for (int second = 0; second < seconds; ++second) {
            // Looks three quarters into each second, when a punch is on display, then fills the
            // second up so that the samples stay one second apart. '!' would mean that both punch
            // at once.
            wait(0.75);
            const bool blue = canSee("Kangaroo:front/blue"), red = canSee("Kangaroo:front/red");
            seen += blue && red ? '!' : blue ? 'B' : red ? 'R' : '.';
            wait(0.25);
        }
        return seen;
    }

    // Expects to start in the ring's room with the hammer owned. The gong's view stays up for 3.6
    // seconds and has closed by 3.8, after which the helper waits until taps count again.
    void strikeGong() {
        tapOn("desk");
        tapOn("obj");
        select(HAMMER);
        tap("Gong:front");
        wait(3.6);
        EXPECT_TRUE(heard("gong-played1.mp3"));
        EXPECT_EQ(top(), "Gong");
        wait(0.2);
        EXPECT_EQ(top(), "RingRoom");
        waitForInput();
    }
};

TEST_F(RingRoomTest, BeforeTheShutterOpensNothingCanBeSpentOrTaken) {
    startInRoom({got(HAMMER), got(GLOVE)});
    EXPECT_EQ(pictures(), "");
    tapOn("item");
    EXPECT_EQ(top(), "RingRoom");

    strikeGong();
    tapOn("ring");
    select(GLOVE);
    tap("Kangaroo:front");
    // The gong sounds and the ring opens, but without the kangaroos nine seconds pass with no
    // punch.
    EXPECT_EQ(punches(9), ".........");
    // Nothing was read since the start, so this one check covers hammer, glove and item together.
    EXPECT_EQ(newFlags(), Flags{});
}

TEST_F(RingRoomTest, TheOpenShutterYieldsTheDumbbellAndTheGongCallsTheKangaroos) {
    startInRoom({PADDLE_GAME_WON, got(HAMMER)});
    EXPECT_EQ(pictures(), "open animal1 item");
    tapOn("item");
    take("obj");
    EXPECT_EQ(newFlags(), Flags{got(DUMBBELL)});
    back();

    strikeGong();
    EXPECT_EQ(newFlags(), Flags{used(HAMMER)});
    // The dumbbell was taken, so "item" is gone, and the gong has replaced "animal1" with
    // "animal2".
    EXPECT_EQ(pictures(), "open animal2");
}

TEST_F(RingRoomTest, WithoutHisGloveRedIsKnockedOut) {
    startInRoom({PADDLE_GAME_WON, got(DUMBBELL), used(HAMMER), got(GLOVE)});
    tapOn("ring");
    EXPECT_EQ(punches(5), "BBBBB");
    // Five one-sided punches and 1.7 seconds more: by 6.7 seconds the view has closed by itself
    // and Red lies in the room.
    wait(1.7);
    ASSERT_EQ(top(), "RingRoom");
    EXPECT_TRUE(heard("gong-played2.mp3"));
    EXPECT_EQ(pictures(), "open animal2 downred");

    waitForInput();
    tapOn("ring");
    select(GLOVE);
    tap("Kangaroo:front");
    EXPECT_EQ(pictures(), "") << "the ring is empty, so nobody takes the glove";
    EXPECT_EQ(newFlags(), Flags{});

    // The first step leaves the ring and the second the room; "open" then leads in again.
    back();
    back();
    tapOn("open");
    EXPECT_EQ(pictures(), "open animal2") << "he is up again once the player has left the room";
}

TEST_F(RingRoomTest, TheGloveStartsTheBoutThatSpellsTheLockersAnswer) {
    startInRoom({PADDLE_GAME_WON, got(DUMBBELL), used(HAMMER), got(GLOVE)});
    select(GLOVE);
    tapOn("ring");
    wait(4.7);  // in the middle of the last one-sided punch
    tap("Kangaroo:front");
    EXPECT_EQ(newFlags(), Flags{used(GLOVE)});
    // The glove interrupts the one-sided bout and starts a new one. Its first second is empty,
    // then come six punches and a quiet second.
    EXPECT_EQ(punches(8), ".BRRBRR.");
    wait(1.7);
    ASSERT_EQ(top(), "RingRoom");
    EXPECT_EQ(pictures(), "open animal2 obj downblue");

    waitForInput();
    tapOn("ring");
    // Directly after the bout the ring shows the fallen boxer and no new fight.
    EXPECT_EQ(punches(2), "..");
    EXPECT_EQ(pictures(), "animal obj down");
    back();

    // A look at any of these three close-ups is enough to let the bout be fought again, this time
    // without the empty second at its start.
    for (const char* elsewhere : {"desk", "item", "cat"}) {
        SCOPED_TRACE(elsewhere);
        tapOn(elsewhere);
        back();
        tapOn("ring");
        EXPECT_EQ(punches(7), "BRRBRR.");
        wait(1.7);
        waitForInput();
    }
}

TEST_F(RingRoomTest, LeavingInTheMiddleOfTheBoutEndsIt) {
    startInRoom({PADDLE_GAME_WON, used(HAMMER), used(GLOVE)});
    tapOn("ring");
    wait(3);
    back();
    // Three and eight seconds together exceed the 8.7 that a full bout needs, so a bout still
    // running unseen would have sounded its final gong.
    wait(8);
    ASSERT_EQ(top(), "RingRoom");
    EXPECT_FALSE(heard("gong-played2.mp3"));
    tapOn("ring");
    EXPECT_EQ(punches(6), "BRRBRR");
}

TEST_F(RingRoomTest, ANewGameForgetsTheBout) {
    startInRoom({PADDLE_GAME_WON, used(HAMMER)});
    tapOn("ring");
    // Outlasts the one-sided bout, which is over after 6.7 seconds and leaves the flag set.
    wait(7);
    ASSERT_TRUE(Kangaroo::flg);
    // The flag is a static member and survives every view, so a reset of the progress has to clear
    // it as well.
    ProgressManager::getInstance()->resetAllData();
    EXPECT_FALSE(Kangaroo::flg);
}

TEST_F(RingRoomTest, TheFishLuresTheCatAtTheNextTurn) {
    startInRoom({got(FISH)});
    tapOn("cat");
    select(FISH);
    tap("FeedBucket:front");
    waitForInput();
    EXPECT_EQ(newFlags(), Flags{used(FISH)});
    EXPECT_EQ(pictures(), "fish");
    back();
    EXPECT_EQ(pictures(), "fish") << "the room's bucket holds the fish as its close-up does";

    takeAWalk();
    EXPECT_EQ(newFlags(), Flags{CAT_LURED});
    EXPECT_EQ(pictures(), "fish cat");
    tapOn("cat");
    EXPECT_EQ(pictures(), "fish cat");
    // The first tap meows, one 0.6 seconds later stays silent, and one 1.2 seconds after the first
    // meows again.
    for (const bool meows : {true, false, true}) {
        tapOn("cat");
        EXPECT_EQ(heard("cat7.mp3"), meows);
        wait(0.6);
    }
}

TEST_F(RingRoomTest, AfterTheClearTheBoneLuresTheDog) {
    startInRoom(clearedGame() + Flags{got(BONE)});
    EXPECT_EQ(pictures(), "open escape");
    // After the clear the ring no longer opens, so the tap must leave the player in the room.
    tapOn("ring");
    ASSERT_EQ(top(), "RingRoom");
    tapOn("cat");
    select(BONE);
    tap("FeedBucket:front");
    waitForInput();
    EXPECT_EQ(newFlags(), Flags{used(BONE)});
    EXPECT_EQ(pictures(), "escape image");

    takeAWalk();
    EXPECT_EQ(newFlags(), Flags{DOG_LURED});
    // The first tap opens the close-up and the second takes the dog. Closing the item then leads
    // straight to the room.
    tapOn("dog");
    tapOn("dog");
    wait(0.3);
    closeItem();
    EXPECT_EQ(top(), "RingRoom");
    EXPECT_EQ(newFlags(), (Flags{got(DOG), used(DOG)}));

    takeAWalk();
    // The dog is gone for good, while the picture of its meal stays.
    EXPECT_EQ(pictures(), "open escape image");
}
