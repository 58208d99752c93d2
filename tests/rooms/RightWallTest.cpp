/*
 * Plays the right wall: the hat, the tall locker with its drawer, the boy at the lever, the screen
 * and the door that ends the game. Tests set up their progress with flags, enter lock codes
 * through dial() or press(), and read the result from the views and from newFlags(). The main
 * chain is food, lever, screen, door code and escape, and FED and RAISED let a test join it part
 * of the way along. Several tests watch an animation frame by frame or tap during it, so their
 * steps depend on the timing.
 */
#include "Manager/SceneManager.h"
#include "tests/support/GameTest.h"

namespace {

using enum ConditionType;
using enum ItemType;

// Bundles the start of a game with the walk to a close-up, and names the two stages of progress
// from which the lever and door tests set out.
class RightWall : public GameTest {
protected:
    void startAt(const Flags& flags, std::initializer_list<const char*> path) {
        start(flags);
        visit(Wall::RIGHT, path);
    }

    /// Sets the open pad's digits, which all stand at `first`.
    void dial(const std::string& code, char first) {
        std::string presses;
        // Turns every digit into a run of taps on its own button. "33145" from '1' becomes 11, 22,
        // nothing for the third, 444 and 5555. No digit may be lower than `first`, because a
        // negative count would become a huge length.
        for (char button = '1'; const char digit : code) presses.append(digit - first, button++);
        press(presses);
    }

    // Asks for the scene type, since the escape replaces the whole scene and not just the top
    // view.
    static bool hasEscaped() { return SceneManager::getInstance()->getSceneType() == SceneType::CLEAR; }

    const Flags FED{used(SOBA), SOBA_SERVED};
    // Built from FED, so it must stay below it: members are initialised in the order of their
    // declaration.
    const Flags RAISED = FED + Flags{LEVER_PULLED, SCREEN_RAISED};
};

TEST_F(RightWall, EveryCloseUpCanBeReached) {
    const struct {
        std::initializer_list<const char*> path;
        std::string view;
    } CASES[] = {
        {{"teacher"}, "BlackBoardView"},         {{"locker", "obj"}, "Poster"},
        {{"locker", "drawer", "obj"}, "Poster"}, {{"locker", "drawer", "open"}, "PcRightInput"},
        {{"locker", "input"}, "DustClothInput"}, {{"hat", "obj"}, "DeskSide"},
        {{"boy", "hand"}, "LeverStr"},           {{"door", "input", "open"}, "Screen"},
    };
    start();
    // Each path starts from the classroom again, so no case depends on the view that the one
    // before it left open.
    for (const auto& [path, view] : CASES) {
        visit(Wall::RIGHT, path);
        EXPECT_EQ(top(), view);
        backToClassroom();
    }
    // Looking around must not count as progress, whichever views were opened.
    EXPECT_EQ(newFlags(), Flags{});
}

TEST_F(RightWall, TheCutterLiesUnderTheHat) {
    startAt({}, {"hat"});
    // Each tap swaps the hat between lifted and lying, and the cutter can be seen only while it is
    // lifted.
    for (const bool isLifted : {true, false, true}) {
        tapOn("open");
        EXPECT_EQ(canSee("HatChair:front/item"), isLifted);
    }
    take("item");
    EXPECT_EQ(newFlags(), Flags{got(CUTTER)});

    // The hat was up when the cutter was taken. Two taps put it down and lift it again, and the
    // place must now be empty.
    tapOn("open");
    tapOn("open");
    EXPECT_FALSE(canSee("HatChair:front/item"));
}

TEST_F(RightWall, TheTallLockerHoldsTheBroomAndTheCloths) {
    startAt({}, {"locker"});
    EXPECT_FALSE(canSee("PosterView:front/input/bonus"));
    tapOn("input");
    dial("33145", '1');
    EXPECT_EQ(newFlags(), (Flags{TALL_LOCKER_SOLVED, TALL_LOCKER_UNLOCKED}));
    EXPECT_FALSE(canSee("PosterView:front/animal"));
    take("item");
    EXPECT_EQ(newFlags(), Flags{got(BROOM)});

    backToClassroom();
    // After a return the unlocked door is shut again. The first tap on it only opens it, and a
    // second one leads on to the cloths.
    visit(Wall::RIGHT, {"locker", "open"});
    EXPECT_EQ(top(), "PosterView");
    EXPECT_FALSE(canSee("PosterView:front/item"));
    tapOn("open");
    EXPECT_EQ(top(), "DustCloth");
}

TEST_F(RightWall, AfterTheClearTheLockCoversTheWholeDoorAgain) {
    startAt(clearedGame(), {"locker"});
    EXPECT_TRUE(canSee("PosterView:front/input/bonus"));
    // The bounds are copied before the lock's view opens, so they still serve for the second
    // corner.
    const Rect door = node("PosterView:front/open").boundsOnCanvas();
    for (const Vec2 corner :
         {door.origin + Vec2{1, 1}, door.origin + Vec2{door.size.width - 1, door.size.height - 1}}) {
        // Touches two opposite corners, one unit inside the edge, to prove that the lock takes
        // touches over the whole door and not just at its middle.
        player->down(corner);
        player->up();
        ASSERT_EQ(top(), "DustClothInput2");
        back();
    }

    tapOn("input");
    press("53152");
    EXPECT_EQ(newFlags(), (Flags{BONUS_TALL_LOCKER_SOLVED, BONUS_TALL_LOCKER_UNLOCKED}));
    // Item and animal are taken in one go. The broom is merely owned, while the kangaroo counts as
    // used at once.
    take("item");
    tapOn("animal");
    wait(0.3);
    EXPECT_EQ(newFlags(), (Flags{got(SECOND_BROOM), got(BLUE_KANGAROO), used(BLUE_KANGAROO)}));
}

TEST_F(RightWall, TheScrewdriverShowsThroughTheDrawerUntilItIsTaken) {
    startAt({}, {"locker", "drawer"});
    EXPECT_TRUE(canSee("PcView:front/close"));
    EXPECT_EQ(digitsOn("PcView:front/input"), "0000");
    // The screwdriver can be seen but not reached: while the drawer is locked, a tap on it opens
    // the lock.
    tapOn("driver");
    ASSERT_EQ(top(), "PcRightInput");
    press("1 22");
    back();
    EXPECT_EQ(digitsOn("PcView:front/input"), "1200") << "the lock face shows the digits as they were left";
    tapOn("driver");
    // The lock was left at 1200, so these digits are added to it and are not the code itself: 1+6,
    // 2+1, 0+8 and 0+6 give 7386. That is why `first` is '0' here.
    dial("6186", '0');
    EXPECT_EQ(newFlags(), (Flags{PC_DRAWER_SOLVED, PC_DRAWER_UNLOCKED}));
    EXPECT_EQ(digitsOn("PcView:front/open/input"), "7386");
    EXPECT_FALSE(canSee("PcView:front/close"));
    take("driver");
    EXPECT_EQ(newFlags(), Flags{got(SCREWDRIVER)});

    // Shuts the empty drawer. The "close" picture belongs to a drawer with the screwdriver still
    // in it, so neither picture may show now.
    tapOn("open");
    EXPECT_FALSE(canSee("PcView:front/open"));
    EXPECT_FALSE(canSee("PcView:front/close"));
    back();
    EXPECT_FALSE(canSee("PosterView:front/driver"));
}

TEST_F(RightWall, TheRemoteThrowsThePasswordOnTheScreen) {
    start({got(REMOTE), used(BATTERY)});
    inspect(REMOTE);
    tapItem();
    wait(4.5);
    EXPECT_TRUE(node("Projector:front/obj").isOpaque());
    wait(1.7);
    // The view must be gone altogether, not just hidden, 6.2 seconds after the remote was used.
    EXPECT_EQ(player->find("Projector:front"), nullptr);
    EXPECT_EQ(newFlags(), Flags{used(REMOTE)});

    visit(Wall::RIGHT, {"door"});
    // With the remote used and the screen still down, the door's place opens the projector's
    // picture instead of the screen.
    ASSERT_EQ(top(), "Projector");
    EXPECT_TRUE(canSee("Projector:front/obj"));
}

TEST_F(RightWall, ThePupilCannotPullTheLeverUntilHeHasEaten) {
    startAt({got(SOBA)}, {"boy", "lever"});
    wait(0.5);
    EXPECT_TRUE(canSee("Lever:front/lever1"));
    EXPECT_TRUE(heard("collision.mp3"));
    // Leaves the failed pull time to finish, so a flag set late would be noticed too.
    wait(3);
    EXPECT_EQ(newFlags(), Flags{});

    select(SOBA);
    tapOn("hand");
    waitForInput();
    EXPECT_TRUE(canSee("Lever:front/soba"));
    EXPECT_EQ(newFlags(), FED);
}

TEST_F(RightWall, SobaGivenInTheCloserViewIsServedOnTheWayBack) {
    startAt({got(SOBA)}, {"boy", "hand"});
    select(SOBA);
    // The food may be given anywhere in the closer view, which then closes by itself to show the
    // meal in the view behind it.
    tap("LeverStr:front");
    waitForInput();
    EXPECT_EQ(top(), "Lever");
    EXPECT_EQ(newFlags(), FED);
}

TEST_F(RightWall, ThePullRaisesTheScreenOnceAndUncoversBothCodes) {
    startAt(FED + Flags{used(REMOTE)}, {"hat", "obj"});
    EXPECT_TRUE(canSee("DeskSide:front/obj"));
    backToClassroom();

    visit(Wall::RIGHT, {"boy", "lever"});
    wait(1.2);
    // Taps again while the first pull is still being shown; the lever has to respond within a
    // tenth of a second.
    tapOn("lever");
    wait(0.1);
    EXPECT_TRUE(canSee("Lever:front/lever2")) << "the second pull was not taken";
    // The screen's view comes up by 3.3 seconds after the first tap, and the lever's view is back
    // by 8.3, both without any further tap.
    wait(2);
    EXPECT_EQ(top(), "Screen");
    wait(5);
    ASSERT_EQ(top(), "Lever");
    EXPECT_EQ(newFlags(), (Flags{LEVER_PULLED, SCREEN_RAISED}));
    EXPECT_FALSE(canSee("Lever:front/obj"));
    EXPECT_FALSE(canSee("Lever:front/lever"));

    backToClassroom();
    visit(Wall::RIGHT, {"hat", "obj"});
    EXPECT_FALSE(canSee("DeskSide:front/obj"));
    backToClassroom();
    // The remote is used, so without the raised screen this path would end at "Projector".
    visit(Wall::RIGHT, {"door"});
    EXPECT_EQ(top(), "Screen");
}

TEST_F(RightWall, TheThrownLeverStaysDownWhileTheScreenRollsUp) {
    startAt(FED, {"boy", "lever"});
    // Looks at the lever about four times a second until the view changes, to catch even a short
    // return to the upper position.
    for (wait(0.1); top() == "Lever"; wait(0.25)) {
        EXPECT_FALSE(canSee("Lever:front/lever")) << "the lever is drawn up again";
        EXPECT_TRUE(canSee("Lever:front/down") || canSee("Lever:front/lever2"));
    }
    ASSERT_EQ(top(), "Screen");

    // These nodes belong to the screen's view and must not be read once it has closed. The
    // rectangles and the foot are copies and can be used after the loop.
    const engine::Node& opening = node("Screen:front/frame");
    const engine::Node& blind = node("Screen:front/frame/obj");
    const engine::Rect lowered = blind.boundsOnCanvas();
    float foot = lowered.origin.y;
    engine::Rect shown;
    // Checks come first, then one frame passes, then the top view is tested again, so the nodes
    // are not touched after the view has gone.
    for (; top() == "Screen"; player->frame()) {
        EXPECT_FALSE(canSee("Screen:front/lever")) << "the lever is drawn up again";
        EXPECT_TRUE(canSee("Screen:front/down"));
        const engine::Rect now = blind.boundsOnCanvas();
        // Heights grow upwards, so a rising foot can only keep or increase its y.
        EXPECT_GE(now.origin.y, foot) << "the screen's foot went down again";
        EXPECT_NEAR(now.size.height, lowered.size.height, 0.5)
            << "the screen is squashed instead of rising whole";
        shown = paintedArea(opening);
        EXPECT_LE(shown.top(), opening.boundsOnCanvas().top() + 0.5) << "the screen shows above its case";
        foot = now.origin.y;
    }
    // The foot ends where the top was, which means the screen rose by exactly its own height. At
    // that point nothing of it may be painted inside the opening.
    EXPECT_NEAR(foot, lowered.top(), 1) << "the screen is not wound up";
    EXPECT_LE(shown.size.height, 0.5) << "the screen still shows once it is up";
    ASSERT_EQ(top(), "Lever");
    EXPECT_FALSE(canSee("Lever:front/lever"));
}

TEST_F(RightWall, TheScreensLeverIsUpUntilThePull) {
    startAt({}, {"door"});
    ASSERT_EQ(top(), "Screen");
    EXPECT_TRUE(canSee("Screen:front/lever"));
    EXPECT_FALSE(canSee("Screen:front/down"));
}

TEST_F(RightWall, TheDoorsLockFaceShowsItsDigitsAsTheyWereLeft) {
    startAt(RAISED, {"door"});
    EXPECT_EQ(digitsOn("Screen:front/input"), "11111111");
    tapOn("input");
    // Button 1 is tapped once, 2 twice and 8 once, which moves eight ones to 23111112. Both the
    // close-up and the wall must show that unfinished entry.
    press("1 22 8");
    back();
    EXPECT_EQ(digitsOn("Screen:front/input"), "23111112");
    back();
    EXPECT_EQ(digitsOn("HomeLayer:right/input"), "23111112");
}

TEST_F(RightWall, TheDoorLetsThePlayerOutOnceItHasOpened) {
    startAt(RAISED, {"door", "input"});
    dial("97382957", '1');
    EXPECT_EQ(newFlags(), (Flags{EXIT_SOLVED, EXIT_UNLOCKED}));
    // Comes too early, while the door is still opening after the solved lock, and must not start
    // the escape.
    tapOn("open");
    wait(6);
    EXPECT_FALSE(hasEscaped()) << "the door was still creaking open";

    tapOn("open");
    // The player is already on the way out, and going back must not stop it. The scene changes
    // between 4.8 and 5.1 seconds after the tap.
    back();
    wait(4.8);
    EXPECT_EQ(top(), "Screen");
    wait(0.3);
    EXPECT_TRUE(hasEscaped());
}

TEST_F(RightWall, AfterTheClearTheDoorLeadsNowhereAndASquirrelSitsOnTheWinch) {
    startAt(clearedGame(), {"door", "open", "open"});
    // Longer than the 5.1 seconds an escape takes, so a second ending would have begun by now.
    wait(6);
    EXPECT_TRUE(canSee("Screen:front/open"));
    EXPECT_FALSE(hasEscaped());

    backToClassroom();
    visit(Wall::RIGHT, {"boy", "animal"});
    wait(0.3);
    EXPECT_EQ(newFlags(), (Flags{got(SQUIRREL), used(SQUIRREL)}));
}

}  // namespace
