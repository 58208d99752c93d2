/*
 * Plays the roof: the fishing rod, the hammer, the hi-hat with its pedal, and the music stand that
 * appears after the clear. startOnRoof() adds the progress that opens the way up, and shows()
 * looks for a picture in whichever view is on top, so the same name can mean another node after
 * each tap or back(). The pedal tests send touch-down and touch-up separately through play(),
 * because holding and releasing have different effects.
 */
#include "tests/support/GameTest.h"

using enum ItemType;
using enum ConditionType;

class RooftopTest : public GameTest {
protected:
    void startOnRoof(const Flags& flags = {}) {
        start(flags + Flags{used(BASKETBALL), BALL_SHOT, used(SCREWDRIVER)});
        climb();
    }

    // Also used for a second ascent later in a test; the unlocked doors then have to lead up by
    // the same path.
    void climb() {
        visit(Wall::BACK, {"door2", "open", "open", "door"});
        ASSERT_EQ(top(), "Rooftop");
    }

    bool shows(const std::string& name) const { return canSee(top() + ":front/" + name); }
};

TEST_F(RooftopTest, TheRodAndTheHammerGoFromEveryViewOnceTaken) {
    startOnRoof();
    EXPECT_TRUE(shows("obj"));
    tapOn("desk");
    take("obj");
    EXPECT_EQ(newFlags(), Flags{got(FISHING_ROD)});
    back();
    EXPECT_FALSE(shows("obj"));

    tapOn("boy");
    tapOn("black");
    EXPECT_EQ(top(), "StudentBlack");
    back();
    // Only the other student was visited so far, so the hammer must still be in the picture.
    EXPECT_TRUE(shows("item"));
    tapOn("red");
    take("hammer");
    EXPECT_EQ(newFlags(), Flags{got(HAMMER)});
    back();
    EXPECT_FALSE(shows("item"));
}

TEST_F(RooftopTest, AFootOnThePedalShowsTheBrushButCannotGetIt) {
    startOnRoof();
    tapOn("open");
    // Lets go once on the spot and once after sliding away, since a finger that leaves the pedal
    // must release it too. The touch begins on the brush itself and still does not take it.
    for (const char* release : {"up", "move 320,20\nup"}) {
        play("down HiHat:front/item");
        EXPECT_TRUE(shows("foot") && shows("open") && shows("item"));
        play(release);
        wait(0.5);
        EXPECT_FALSE(shows("foot") || shows("open") || shows("item")) << release;
    }
    EXPECT_EQ(newFlags(), Flags{});
}

TEST_F(RooftopTest, TheDumbbellHoldsTheHiHatOpen) {
    startOnRoof({got(DUMBBELL)});
    tapOn("open");
    select(DUMBBELL);
    play("down HiHat:front");
    // The dumbbell is spent on touch-down, before the finger is lifted.
    EXPECT_EQ(newFlags(), Flags{used(DUMBBELL)});
    play("up");
    waitForInput();
    // With the weight in place a new press must bring no foot, and the release must not close the
    // hi-hat.
    play("down HiHat:front");
    EXPECT_FALSE(shows("foot"));
    play("up");
    EXPECT_TRUE(shows("obj") && shows("open") && shows("item"));

    back();
    EXPECT_TRUE(shows("open") && shows("item"));
    tapOn("open");
    take("item");
    EXPECT_EQ(newFlags(), Flags{got(WRITING_BRUSH)});
    back();
    EXPECT_FALSE(shows("item"));
}

TEST_F(RooftopTest, TheSecondScoreBringsTheBoyAtTheNextTurn) {
    startOnRoof(clearedGame() + Flags{got(SECOND_SCORE)});
    tapOn("open");
    ASSERT_EQ(top(), "MusicStand");
    select(SECOND_SCORE);
    tap("MusicStand:front/obj");
    waitForInput();
    EXPECT_EQ(newFlags(), Flags{used(SECOND_SCORE)});
    EXPECT_TRUE(shows("obj"));
    // The sheet is on the stand, but the boy and his notes have to wait for the next turn in the
    // classroom.
    EXPECT_FALSE(shows("boy") || shows("1"));

    // The page reaches down behind the footer, and must not take the back button's touches.
    back();
    ASSERT_EQ(top(), "Rooftop");
    backToClassroom();
    turnRight();
    EXPECT_EQ(newFlags(), Flags{BOY_ON_ROOF});
    climb();
    EXPECT_TRUE(shows("music") && shows("score") && shows("escape"));
}

TEST_F(RooftopTest, TheNotesFlyInOrderAndStayInSight) {
    startOnRoof(clearedGame() + Flags{used(SECOND_SCORE), BOY_ON_ROOF});
    tapOn("open");
    // The part of the canvas in which a note counts as in sight: x from 0 to 640 and y from 200 to
    // 936.
    const engine::Rect view{0, 200, 640, 736};
    const engine::Vec2 home = player->point("MusicStand:front/6");

    for (int flight = 0; flight < 2; ++flight) {
        // Matters in the second flight, 15 seconds after the first began: note 6 must have
        // returned to its starting height.
        EXPECT_NEAR(player->point("MusicStand:front/6").y, home.y, 0.5);
        for (int note = 1; note <= 6; ++note) {
            // Each note has two seconds. The check comes at 1.9, near the end of its flight, when
            // the note is farthest along and must be the only one visible.
            wait(1.9);
            for (int other = 1; other <= 6; ++other) EXPECT_EQ(shows(std::to_string(other)), other == note);
            EXPECT_TRUE(view.contains(player->point("MusicStand:front/" + std::to_string(note))));
            wait(0.1);
        }
        wait(3);
    }
}
