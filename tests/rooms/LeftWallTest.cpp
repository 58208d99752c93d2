/*
 * Plays the puzzles of the classroom's left wall by taps, waits and back steps, and checks which
 * pictures show, which sounds are heard and which progress flags appear. Each test starts a game
 * from a chosen set of flags, walks into a close-up with visit() and goes on from there.
 * newFlags() is expected to hold only what was set since its previous call, and heard() likewise
 * forgets what it has reported, so the order of these reads matters. Many waits stop just before
 * or just after a moment of an animation and so pin its timing.
 */
#include "Manager/SoundManager.h"
#include "tests/support/GameTest.h"

using enum ConditionType;
using enum ItemType;

// Adds one reader to the shared fixture, so that a whole lock can be compared with a single string
// such as "112113".
class LeftTest : public GameTest {
protected:
    /// Which picture each dial of a lock's face shows; '-' for none, '?' for several.
    std::string face(const std::string& lock, int dials, int pictures) const {
        // A dial without a visible picture keeps its '-', so the result has exactly one character
        // per dial.
        std::string shown(dials, '-');
        for (int dial = 0; dial < dials; ++dial) {
            for (int picture = 1; picture <= pictures; ++picture) {
                // Node names count from 1 but the string counts from 0, so character 0 is read
                // from the nodes under "/1/".
                if (!canSee(lock + "/" + std::to_string(dial + 1) + "/" + std::to_string(picture))) continue;
                // The first visible picture gives its digit, which works for picture numbers up to
                // 9. A second one turns the character into '?', and further ones leave it so.
                shown[dial] = shown[dial] == '-' ? '0' + picture : '?';
            }
        }
        return shown;
    }
};

TEST_F(LeftTest, TheTickledGiraffeDropsThePhoneAtTheAnglersFeet) {
    start({got(BROOM)});
    visit(Wall::LEFT, {"boy"});
    EXPECT_FALSE(canSee("BucketStudent:front/phone"));
    back();
    tapOn("giraffe");
    tapOn("obj");
    EXPECT_EQ(newFlags(), Flags{}) << "the broom is not selected";

    select(BROOM);
    tapOn("obj");
    EXPECT_EQ(newFlags(), Flags{used(BROOM)});
    wait(1.5);
    // The animation is still running 1.5 seconds after the tap, and going back must not cut it
    // short.
    back();
    EXPECT_EQ(top(), "Giraffe");
    EXPECT_TRUE(canSee("Giraffe:front/action_"));
    EXPECT_FALSE(heard(Sound::FALL));
    // The two waits add up to 3.1 seconds, so the fall has to come between 1.5 and 3.1 seconds
    // after the broom was used.
    wait(1.6);
    EXPECT_TRUE(heard(Sound::FALL));
    EXPECT_FALSE(canSee("Giraffe:front/action_"));
    EXPECT_FALSE(canSee("Giraffe:front/obj"));

    back();
    // The dropped phone is not drawn on the wall itself; it appears in the boy's close-up, which
    // showed none at the start of the test.
    EXPECT_FALSE(canSee("HomeLayer:left/phone"));
    tapOn("boy");
    take("phone");
    EXPECT_EQ(newFlags(), Flags{got(PHONE)});
}

TEST_F(LeftTest, TheAnglerCatchesOneFishWithTheRod) {
    start({got(FISHING_ROD)});
    visit(Wall::LEFT, {"boy"});
    select(FISHING_ROD);
    tapOn("obj");
    // At 2.3 seconds the rod is still moving and nothing is recorded; by 2.8 seconds the rod is
    // spent and the fish is owned, both in one read.
    wait(2.3);
    EXPECT_TRUE(canSee("BucketStudent:front/action_"));
    EXPECT_EQ(newFlags(), Flags{});
    wait(0.5);
    EXPECT_EQ(newFlags(), (Flags{used(FISHING_ROD), got(FISH)}));
    EXPECT_TRUE(heard(Sound::FISHING_FINISH));
    EXPECT_FALSE(canSee("BucketStudent:front/fish"));

    closeItem();
    tapOn("obj");
    EXPECT_FALSE(canSee("Bucket:front/1"));
    EXPECT_FALSE(canSee("Bucket:front/mouse"));
    back();
    // Four seconds outlast the 3.7 within which a rod already used brings in its fish on a new
    // visit, so a second catch would be heard here.
    wait(4);
    EXPECT_FALSE(heard(Sound::FISHING_FINISH));
}

TEST_F(LeftTest, TheRodUsedInTheBucketGoesToTheAngler) {
    start({got(FISHING_ROD)});
    visit(Wall::LEFT, {"boy", "obj"});
    EXPECT_TRUE(canSee("Bucket:front/1"));
    select(FISHING_ROD);
    tapOn("1");
    // From the bucket the view changes to the angler by itself. The rod is recorded first and the
    // fish up to 0.4 seconds later, so a game can stop between the two flags.
    wait(3.5);
    EXPECT_EQ(top(), "BucketStudent");
    EXPECT_EQ(newFlags(), Flags{used(FISHING_ROD)});
    wait(0.4);
    EXPECT_EQ(newFlags(), Flags{got(FISH)});
}

// Starts in that in-between state, with the rod used and no fish. Opening the angler's view has to
// finish the catch without another tap.
TEST_F(LeftTest, AFishThatWasNeverLandedIsCaughtAtTheNextVisit) {
    start({used(FISHING_ROD)});
    visit(Wall::LEFT, {"boy"});
    wait(3.7);
    EXPECT_EQ(newFlags(), Flags{got(FISH)});
}

TEST_F(LeftTest, AfterTheClearTheGiraffeIsGoneAndAMouseIsInTheBucket) {
    start(clearedGame());
    visit(Wall::LEFT, {"giraffe"});
    // The tap where the giraffe stood must open nothing, so the wall is still the top view.
    EXPECT_EQ(top(), "HomeLayer");
    EXPECT_FALSE(canSee("HomeLayer:left/animal"));

    tapOn("boy");
    EXPECT_TRUE(canSee("BucketStudent:front/window"));
    EXPECT_TRUE(canSee("BucketStudent:front/mouse"));
    tapOn("mouse");
    take("mouse");
    // An animal is marked as used in the moment it is taken, unlike a tool, which first has to be
    // spent somewhere.
    EXPECT_EQ(newFlags(), (Flags{got(MOUSE), used(MOUSE)}));
    back();
    EXPECT_FALSE(canSee("BucketStudent:front/mouse"));
}

TEST_F(LeftTest, TheLockersLeftDoorShowsItsDialsAndHoldsTheScore) {
    start();
    visit(Wall::LEFT, {"tv"});
    EXPECT_EQ(face("BackLocker:front/input1", 6, 3), "111111");
    tapOn("score");
    ASSERT_EQ(top(), "BackLockerInput1") << "a shut door keeps its contents";
    // Each character is one tap on the button of that number, and the spaces only group them. Dial
    // 3 goes from 1 to 2 and dial 6 from 1 to 3, which turns "111111" into "112113".
    press("3 66");
    back();
    EXPECT_EQ(face("BackLocker:front/input1", 6, 3), "112113");

    tapOn("1");
    // Dial 6 wraps from 3 back to 1 and dial 4 moves to 2, giving "112211". This relies on the
    // lock having kept "112113" while its view was closed.
    press("6 4");
    EXPECT_EQ(newFlags(), (Flags{BACK_LOCKER_1_SOLVED, BACK_LOCKER_1_UNLOCKED}));
    EXPECT_TRUE(heard(Sound::DRAWER_OPEN));
    // The solved door stands open, so this tap shuts it and hides the score; the next one opens it
    // again without the lock.
    tapOn("1");
    EXPECT_FALSE(canSee("BackLocker:front/score"));
    EXPECT_TRUE(heard(Sound::DOOR_CLOSE_LIGHT));
    tapOn("1");
    take("score");
    EXPECT_EQ(newFlags(), Flags{got(SCORE)});
}

TEST_F(LeftTest, TheLockersRightDoorHoldsTheChalkAndNothingOfTheBonusPhase) {
    start({used(WRITING_BRUSH)});
    // The second "tv" must lead nowhere in this state, so the path ends at the locker.
    visit(Wall::LEFT, {"tv", "tv"});
    ASSERT_EQ(top(), "BackLocker");
    EXPECT_FALSE(canSee("BackLocker:front/input2"));
    tapOn("2");
    press("1 222");
    EXPECT_FALSE(canSee("BackLocker:front/pen"));
    take("chalk");
    EXPECT_EQ(newFlags(), (Flags{BACK_LOCKER_2_SOLVED, BACK_LOCKER_2_UNLOCKED, got(CHALK)}));
}

TEST_F(LeftTest, TheBonusPhaseLocksThePenguinBehindTheRightDoor) {
    start(clearedGame());
    visit(Wall::LEFT, {"tv", "2"});
    ASSERT_EQ(top(), "BackLockerInput3");
    // These dials start blank. Three taps bring dial 2 to picture 3 and one brings dial 3 to
    // picture 1, while dial 1 stays blank, hence "-31". One more tap on dial 3 solves the lock.
    press("222 3");
    back();
    EXPECT_EQ(face("BackLocker:front/input2", 3, 3), "-31");

    tapOn("2");
    press("3");
    EXPECT_EQ(newFlags(), (Flags{BONUS_BACK_LOCKER_2_SOLVED, BONUS_BACK_LOCKER_2_UNLOCKED}));
    EXPECT_FALSE(canSee("BackLocker:front/chalk"));
    take("pen");
    EXPECT_EQ(newFlags(), (Flags{got(PENGUIN), used(PENGUIN)}));
}

TEST_F(LeftTest, LocksSolvedBeforeARestartShowTheirAnswersAndOpenOnlyOnce) {
    // Solved but not yet unlocked: the state of a game left after the right answer and before the
    // door opened.
    start({BACK_LOCKER_1_SOLVED, CABINET_2_SOLVED});
    // The answers agree with the tests that enter them by hand. For "24422", the taps "1 222 333 4
    // 5" move five dials that stand at 1 by 1, 3, 3, 1 and 1.
    const struct {
        const char *tap, *lock, *door, *answer;
        int dials, pictures;
        ConditionType unlocked;
    } cases[] = {
        {"tv", "BackLocker:front/input1", "BackLocker:front/1", "112211", 6, 3, BACK_LOCKER_1_UNLOCKED},
        {"board", "SetSquareView:front/input", "SetSquareView:front/2", "24422", 5, 4, CABINET_2_UNLOCKED},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.lock);
        visit(Wall::LEFT, {each.tap});
        EXPECT_EQ(face(each.lock, each.dials, each.pictures), each.answer);
        EXPECT_EQ(newFlags(), Flags{each.unlocked});
        EXPECT_FALSE(canSee(each.door));
        // The unlocked flag is already set while the door is still shut; the door follows within
        // 1.1 seconds.
        wait(1.1);
        EXPECT_TRUE(canSee(each.door));

        back();
        tapOn(each.tap);
        // Waits as long as the first opening took, so a door that opened by itself a second time
        // would be seen.
        wait(1.1);
        EXPECT_FALSE(canSee(each.door));
        back();
    }
}

TEST_F(LeftTest, EachChairFootOpensItsOwnCloseUp) {
    start();
    visit(Wall::LEFT, {"tv", "chair"});
    // The loop variable is a std::string made from each literal, so that it can be joined to
    // "ChairFoot".
    for (const std::string foot : {"1", "2", "3", "4"}) {
        tapOn(foot);
        EXPECT_EQ(top(), "ChairFoot" + foot);
        back();
    }
}

TEST_F(LeftTest, TheTelevisionShowsItsWholeBoutAtEveryOpening) {
    start(clearedGame() + Flags{used(SECOND_REMOTE)});
    visit(Wall::LEFT, {"tv"});
    const bool flickerWasOn = canSee("BackLocker:front/tv2");
    // The picture has to have changed sides after 0.6 seconds, whichever state it was in at first.
    wait(0.6);
    EXPECT_NE(canSee("BackLocker:front/tv2"), flickerWasOn);

    // The second round proves that the bout starts from its first punch again and does not go on
    // from where the view was left.
    for (int opening = 0; opening < 2; ++opening) {
        tapOn("tv");
        std::string punches;
        for (int halfSecond = 0; halfSecond < 12; ++halfSecond) {
            // Samples the middle of each half second, at 0.25, 0.75 and so on up to 5.75, away
            // from the moments when the pictures change.
            wait(0.25);
            punches += canSee("Tv:display/blue") ? 'b' : canSee("Tv:display/red") ? 'r' : '.';
            wait(0.25);
        }
        EXPECT_EQ(punches, ".r.b.b.r.b.r");
        // The bout has run 6 seconds here. The fall must come after 6.8 and by 7.3 seconds.
        wait(0.8);
        EXPECT_FALSE(canSee("Tv:display/down"));
        wait(0.5);
        EXPECT_TRUE(canSee("Tv:display/down"));

        // The gong outlives the view.
        back();
        EXPECT_FALSE(heard(Sound::GONG_END));
        wait(1.5);
        EXPECT_TRUE(heard(Sound::GONG_END));
    }
}

TEST_F(LeftTest, EachCompartmentOfTheCabinetHasItsOwnLockAndItem) {
    start({used(SCREWDRIVER), used(KEY), BOY_AT_ORGAN});
    visit(Wall::LEFT, {"board"});
    // Each row carries its own expected flags, so a lock that also opened a neighbour would fail
    // at newFlags().
    const struct {
        std::string number, presses;
        Flags flags;
    } compartments[] = {
        {"1", "1111111 33333", {CABINET_1_SOLVED, CABINET_1_UNLOCKED, got(REMOTE)}},
        {"2", "1 222 333 4 5", {CABINET_2_SOLVED, CABINET_2_UNLOCKED, got(DIRTY_ERASER)}},
        {"3", "121212", {CABINET_3_SOLVED, CABINET_3_UNLOCKED, got(BROKEN_PENCIL)}},
    };
    for (const auto& [number, presses, flags] : compartments) {
        tapOn("item" + number);
        ASSERT_EQ(top(), "SetSquareViewInput" + number);
        press(presses);
        // Once solved, the compartment stands open. The first tap shuts it over its item and the
        // second uncovers the item for take().
        tapOn(number);
        EXPECT_FALSE(canSee("SetSquareView:front/item" + number));
        tapOn(number);
        take("item" + number);
        EXPECT_EQ(newFlags(), flags);
    }
    EXPECT_FALSE(canSee("SetSquareView:front/rabbit"));
}

TEST_F(LeftTest, TheBonusPhaseLocksTheRabbitInTheLowestCompartment) {
    start(clearedGame() + Flags{BOY_ON_ROOF});
    visit(Wall::LEFT, {"board", "3"});
    ASSERT_EQ(top(), "SetSquareViewInput4");
    press("212121");
    EXPECT_EQ(newFlags(), (Flags{BONUS_CABINET_3_SOLVED, BONUS_CABINET_3_UNLOCKED}));

    // Moving door 1 must leave the rabbit in sight, while door 3 hides it and shows it again.
    tapOn("1");
    EXPECT_TRUE(canSee("SetSquareView:front/rabbit"));
    tapOn("3");
    EXPECT_FALSE(canSee("SetSquareView:front/rabbit"));
    tapOn("3");
    take("rabbit");
    EXPECT_EQ(newFlags(), (Flags{got(RABBIT), used(RABBIT)}));
}

TEST_F(LeftTest, OnlyTheCleanEraserWipesTheSetSquare) {
    start({got(DIRTY_ERASER), got(CLEAN_ERASER)});
    visit(Wall::LEFT, {"board", "board"});
    // Both references point into the open close-up, so they are read only while that view is up.
    // The home position is a copy and stays fixed as the eraser moves.
    const engine::Node& smudge = node("SetSquare:front/obj");
    const engine::Node& eraser = node("SetSquare:front/action_");
    const engine::Vec2 home = eraser.position();

    select(DIRTY_ERASER);
    tapOn("obj");
    wait(0.7);
    EXPECT_TRUE(canSee("SetSquare:front/action_"));
    // After 1.7 seconds the dirty eraser is back where it began, the smudge is as solid as before
    // and nothing was spent.
    wait(1);
    EXPECT_EQ(eraser.position(), home);
    EXPECT_TRUE(smudge.isOpaque());
    EXPECT_EQ(newFlags(), Flags{});

    select(CLEAN_ERASER);
    tapOn("obj");
    EXPECT_EQ(newFlags(), Flags{used(CLEAN_ERASER)});
    wait(1);
    // Samples at 1.3, 1.6, 1.9 and 2.2 seconds after the tap; the eraser must be within half the
    // smudge's width of its middle each time.
    for (int stroke = 1; stroke <= 4; ++stroke) {
        wait(0.3);
        const float offSmudge = (eraser.position() - smudge.position()).length();
        EXPECT_LT(offSmudge, smudge.size().width / 2) << "stroke " << stroke;
    }
    // The wiping is still going on, so this step back has to be ignored.
    back();
    ASSERT_EQ(top(), "SetSquare");
    wait(1.9);
    EXPECT_TRUE(heard(Sound::GREATE));
    EXPECT_FALSE(canSee("SetSquare:front/obj"));

    back();
    // The smudge is drawn in the close-up, in the cabinet's view and on the wall, and must vanish
    // from all three.
    EXPECT_FALSE(canSee("SetSquareView:front/obj"));
    back();
    EXPECT_FALSE(canSee("HomeLayer:left/obj"));
}
