/*
 * Plays through the puzzles of the back wall as a player would and checks what is on screen and
 * which flags were raised. Each test starts from a set of flags that stands for the progress so
 * far, walks into nested views by node names, then taps, presses pads or uses items. newFlags()
 * reports only what was added since it was last asked, so the checks depend on their order.
 * Actions take time, so a test either waits until input returns or steps a chosen time to look at
 * an action halfway.
 */
#include "Manager/ProgressManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/SaveCounter.h"

using enum ItemType;
using enum ConditionType;

class BackWallTest : public GameTest {
protected:
    /// What the view's "left" and "right" do in each of the next seconds: L or R winks, or . for neither.
    std::string winks(int seconds) {
        // Each round lasts one second and looks once, 0.6 seconds in, so a wink has to be on at
        // that moment to count. A wink is an eye that cannot be seen. Both eyes shut at once give
        // '!', which no expected string contains, so an overlap fails the test.
        std::string seen;
        for (int second = 0; second < seconds; ++second) {
            wait(0.6);
            const bool left = !canSee(top() + ":front/left"), right = !canSee(top() + ":front/right");
            seen += left && right ? '!' : left ? 'L' : right ? 'R' : '.';
            wait(0.4);
        }
        return seen;
    }

    /// The states that a face of the shelf shows, dial by dial.
    std::string face(int number) const {
        // A dial holds one child for each of its states and shows the current one, so the names of
        // the visible children join into a string with one digit per dial, such as "32222" for
        // five dials.
        std::string states;
        for (const auto& dial : node("BoxView:front/input" + std::to_string(number)).children()) {
            for (const auto& state : dial->children()) states += state->isVisible() ? state->name() : "";
        }
        return states;
    }

    // Returns only once input is accepted again, so flags raised during the action are in place
    // for the next check. Tests that look at an action while it runs call select and tap
    // themselves.
    void use(ItemType item, const std::string& target) {
        select(item);
        tap(target);
        waitForInput();
    }
};

TEST_F(BackWallTest, TheOrganAndThePortraitRepeatTheSameClue) {
    start();
    visit(Wall::BACK, {"obj"});
    EXPECT_EQ(winks(9), "LLRRLL...");
    // Nine seconds are gone, so with this half second the next look falls 10.1 seconds after the
    // first round of looks began. The clue must have started over by then.
    wait(0.5);
    EXPECT_EQ(winks(6), "LLRRLL");

    tapOn("art");
    ASSERT_EQ(top(), "Beethoven");
    // The portrait repeats sooner than the organ: two looks without a wink, then the same six
    // again.
    EXPECT_EQ(winks(14), "LLRRLL..LLRRLL");
    EXPECT_LT(player->point("Beethoven:front/left").x, player->point("Beethoven:front/right").x);
}

TEST_F(BackWallTest, TheNotesShowOnlyOnceTheBoyHasComeToThePlacedScore) {
    start({got(SCORE)});
    visit(Wall::BACK, {"obj", "obj"});
    use(SCORE, "OrganScore:front");
    EXPECT_EQ(newFlags(), Flags{used(SCORE)});
    EXPECT_TRUE(canSee("OrganScore:front/1"));
    EXPECT_FALSE(canSee("OrganScore:front/2"));
    back();
    EXPECT_TRUE(canSee("Organ:front/score"));
    EXPECT_FALSE(canSee("Organ:front/boy"));

    backToClassroom();
    turnLeft();
    // The check above saw only the used score, so the boy comes after the player has left for the
    // classroom and turned away, not when the score is placed.
    EXPECT_EQ(newFlags(), Flags{BOY_AT_ORGAN});
    visit(Wall::BACK);
    EXPECT_TRUE(canSee("HomeLayer:back/boy"));
    visit(Wall::BACK, {"obj", "obj"});
    EXPECT_FALSE(canSee("OrganScore:front/1"));
    EXPECT_TRUE(canSee("OrganScore:front/2"));
    EXPECT_TRUE(canSee("OrganScore:front/boy"));
}

TEST_F(BackWallTest, ThePencilRubsTheNoteForGood) {
    start({got(PENCIL)});
    visit(Wall::BACK, {"note"});
    EXPECT_FALSE(canSee("Note:front/obj"));
    use(PENCIL, "Note:front");
    EXPECT_EQ(newFlags(), Flags{used(PENCIL)});
    EXPECT_TRUE(canSee("Note:front/obj"));

    back();
    EXPECT_TRUE(canSee("HomeLayer:back/note"));
    tapOn("note");
    // The close-up was left and opened again, so the rubbed note must come from the saved progress
    // and not from the view that was rubbed.
    EXPECT_TRUE(canSee("Note:front/obj"));
}

TEST_F(BackWallTest, TheWrongItemDoesNothing) {
    // The ball counts as shot from the start, so the second door can be opened and the path to the
    // cone is free. The fish fits none of the places tried below.
    start({got(FISH), BALL_SHOT, used(BASKETBALL)});
    select(FISH);
    const auto nothingHappensIn = [this](const std::string& view, const std::string& target) {
        tap(view + ":" + target);
        // Long enough for a slow reaction to show itself; the ball shot, for one, is still under
        // way after more than two seconds.
        wait(6);
        EXPECT_EQ(top(), view);
        EXPECT_EQ(newFlags(), Flags{}) << view;
        backToClassroom();
    };
    visit(Wall::BACK, {"note"});
    nothingHappensIn("Note", "front");
    visit(Wall::BACK, {"obj", "obj"});
    nothingHappensIn("OrganScore", "front");
    visit(Wall::BACK, {"board", "open"});
    nothingHappensIn("Box", "front/open");
    visit(Wall::BACK, {"door1", "input"});
    nothingHappensIn("DoorHole", "front/obj");
    visit(Wall::BACK, {"door2", "obj"});
    nothingHappensIn("BasketGoal", "front");
    visit(Wall::BACK, {"door2", "open", "open", "input"});
    nothingHappensIn("Cone", "front/1");
    EXPECT_FALSE(heard("screw.m4a"));
}

TEST_F(BackWallTest, EachCubbyOpensToItsPadAndGivesItsItemOnce) {
    // The presses count up from the dials of a new game, 22222 for the first pad and 1111 for the
    // others, and each press moves one dial a step. On the first pad "33" takes dial three from 2
    // over 3 to 1, which gives 33113. On the second pad "111" and "444" turn 1111 into 4114, and
    // the 5 moves none of its four dials.
    const struct {
        int number;
        const char *presses, *face;
        Flags lock;
        ItemType item;
    } cubbies[] = {
        {1, "1 2 33 44 5", "33113", {SHELF_1_SOLVED, SHELF_1_UNLOCKED}, KEY},
        {2, "111 444 5", "4114", {SHELF_2_SOLVED, SHELF_2_UNLOCKED}, BASKETBALL},
        {3, "11 22 33 44", "3333", {SHELF_3_SOLVED, SHELF_3_UNLOCKED}, SHARPENER},
    };
    start({TALL_LOCKER_SOLVED, TALL_LOCKER_UNLOCKED});
    visit(Wall::BACK, {"board"});
    for (const auto& cubby : cubbies) {
        const std::string door = std::to_string(cubby.number), item = "item" + door;
        SCOPED_TRACE(door);
        tapOn(item);  // through the shut door
        ASSERT_EQ(top(), "BoxViewInput" + door);
        press(cubby.presses);
        EXPECT_EQ(newFlags(), cubby.lock);
        EXPECT_EQ(face(cubby.number), cubby.face);
        EXPECT_TRUE(canSee("BoxView:front/" + item));

        // The number names the door as well as the pad. Once unlocked, a tap on it shuts or opens
        // the door instead of bringing up the pad.
        tapOn(door);
        EXPECT_FALSE(canSee("BoxView:front/" + item));
        tapOn(door);
        take(item);
        EXPECT_EQ(newFlags(), Flags{got(cubby.item)});

        // Shut and open once more: the open door must show an empty cubby.
        tapOn(door);
        tapOn(door);
        EXPECT_TRUE(canSee("BoxView:front/" + door));
        EXPECT_FALSE(node("BoxView:front/" + item).isVisible());
    }
}

TEST_F(BackWallTest, TheShelfShowsItsDialsAndCatchesUpWithASolvedPad) {
    // Solved but not unlocked is the state between the right presses and the opening of the door.
    // The shelf has to finish the job by itself when the player arrives.
    start({SHELF_1_SOLVED});
    visit(Wall::BACK, {"board"});
    EXPECT_EQ(newFlags(), Flags{SHELF_1_UNLOCKED});
    EXPECT_EQ(face(1), "33113");
    // The two waits bracket the moment at which the door opens, between 0.9 and 1.1 seconds after
    // the checks above.
    wait(0.9);
    EXPECT_FALSE(canSee("BoxView:front/1"));
    wait(0.2);
    EXPECT_TRUE(canSee("BoxView:front/1"));

    tapOn("2");
    // Leaves the pad unsolved on purpose. From 1111 one press on dial two and two on dial three
    // make 1231, which must still stand after a trip to the classroom.
    press("2 33 5");
    backToClassroom();
    tapOn("board");
    wait(1.5);
    EXPECT_EQ(face(2), "1231");
    // The cubby is unlocked by now, so the door does not swing open by itself a second time.
    EXPECT_FALSE(canSee("BoxView:front/1"));
}

TEST_F(BackWallTest, TheCutterRunsAlongTheTapeAndFreesTheInk) {
    start({got(CUTTER)});
    visit(Wall::BACK, {"board", "open"});
    select(CUTTER);
    // Taken before the tap as a copy, since the cutter's node moves during the action.
    const engine::Vec2 from = node("Box:front/action_").position();
    tapOn("open");
    EXPECT_EQ(newFlags(), Flags{used(CUTTER)});
    wait(3);
    // The tape runs level: after three seconds the cutter is more than 300 to the right and at
    // most 1 off its starting height, with the ink still out of sight.
    EXPECT_NEAR(node("Box:front/action_").position().y, from.y, 1);
    EXPECT_GT(node("Box:front/action_").position().x, from.x + 300);
    EXPECT_FALSE(canSee("Box:front/item"));

    waitForInput();
    take("item");
    EXPECT_EQ(newFlags(), Flags{got(INK)});
    back();
    EXPECT_TRUE(canSee("BoxView:front/open"));
    tapOn("open");
    EXPECT_FALSE(canSee("Box:front/item"));
    // This node is the cube, which the box shows only after the game has been cleared.
    EXPECT_FALSE(canSee("Box:front/obj"));
}

TEST_F(BackWallTest, TheKeyOpensThePianoDoor) {
    start({got(KEY)});
    visit(Wall::BACK);
    EXPECT_FALSE(canSee("HomeLayer:back/key"));
    tapOn("door1");
    tapOn("open");
    ASSERT_EQ(top(), "PianoDoor");
    tapOn("input");
    select(KEY);
    tapOn("obj");
    // The key is used up at once, but the door unlocks only when the action ends. That gap is
    // where the next test begins.
    EXPECT_EQ(newFlags(), Flags{used(KEY)});
    waitForInput();
    EXPECT_EQ(newFlags(), Flags{PIANO_DOOR_UNLOCKED});
    tapOn("open");
    EXPECT_EQ(top(), "RingRoom");

    backToClassroom();
    visit(Wall::BACK);
    EXPECT_TRUE(canSee("HomeLayer:back/key")) << "the key stays in the lock, on the wall as in the close-up";
    tapOn("obj");
    EXPECT_TRUE(canSee("Organ:front/key")) << "the organ stands beside the door";
    back();
    tapOn("door1");
    EXPECT_FALSE(canSee("PianoDoor:front/input"));
    tapOn("open");
    EXPECT_EQ(top(), "PianoDoor") << "the door has fallen shut, and the first tap only opens it";
    tapOn("open");
    EXPECT_EQ(top(), "RingRoom");
}

TEST_F(BackWallTest, DoorsStillOpenAfterTheGameWasQuitMidway) {
    // Both items are used up, yet neither door has its flag, as if the game had stopped during the
    // action. Without a way to catch up, the player would be stuck, with the item gone and the
    // door shut.
    start({used(KEY), used(BASKETBALL)});
    // Only the first entry spells out std::pair. The second is a bare brace list, which gives
    // nothing to deduce, and takes its type from the first.
    for (const auto& [door, condition] : {std::pair{"door1", PIANO_DOOR_UNLOCKED}, {"door2", BALL_SHOT}}) {
        visit(Wall::BACK, {door});
        wait(7);
        EXPECT_EQ(newFlags(), Flags{condition});
        EXPECT_TRUE(canSee(top() + ":front/open")) << door;
        backToClassroom();
    }
}

TEST_F(BackWallTest, TheBallDropsIntoTheNetAndOpensTheDoor) {
    start({got(BASKETBALL)});
    visit(Wall::BACK, {"door2", "open"});
    ASSERT_EQ(top(), "BasketDoor");
    tapOn("obj");
    select(BASKETBALL);
    tap("BasketGoal:front");
    wait(2.75);
    // The extra parentheses keep the macro from splitting its arguments at the comma, since braces
    // do not protect it from the preprocessor.
    EXPECT_EQ(newFlags(), (Flags{used(BASKETBALL), BALL_SHOT}));
    // The ball and the net are compared in canvas coordinates, so the check holds whatever their
    // places in the node tree.
    const engine::Vec2 landing = player->point("BasketDoor:front/action_");
    EXPECT_TRUE(node("BasketDoor:front/obj").boundsOnCanvas().contains(landing));

    waitForInput();
    EXPECT_TRUE(canSee("BasketDoor:front/obj"));
    EXPECT_TRUE(heard("door_open_old.mp3"));
    tapOn("open");
    EXPECT_EQ(top(), "ConeView");
    back();
    wait(7);
    EXPECT_FALSE(heard("door_open_old.mp3")) << "the ball is shot only once";
}

TEST_F(BackWallTest, TheConeBlocksTheRoofUntilBothScrewsAreOut) {
    start({used(BASKETBALL), BALL_SHOT, got(SCREWDRIVER)});
    visit(Wall::BACK, {"door2", "open", "open"});
    play("down ConeView:front/door");
    EXPECT_TRUE(canSee("ConeView:front/action_"));
    play("up");
    EXPECT_FALSE(canSee("ConeView:front/action_"));

    tapOn("input");
    use(SCREWDRIVER, "Cone:front/1");
    back();
    EXPECT_FALSE(canSee("ConeView:front/1"));
    EXPECT_TRUE(canSee("ConeView:front/2"));
    // A second go at the hole of the first screw must do nothing. The empty check below also
    // covers the first screw: taking it out raises no flag and does not use up the screwdriver.
    tapOn("input");
    use(SCREWDRIVER, "Cone:front/1");
    EXPECT_EQ(newFlags(), Flags{});

    select(SCREWDRIVER);
    tap("Cone:front/2");
    wait(0.1);
    EXPECT_TRUE(canSee("Cone:front/driver")) << "the hand turns the screw out";
    const engine::Node& driver = node("Cone:front/driver");
    const engine::Node& screwOnTip = node("Cone:front/driver/screw");
    // Worked out anew at each call, because the driver moves while it turns. Its position is
    // relative to its parent, so the parent's transform takes it to the canvas.
    const auto tip = [&] { return driver.parent()->toCanvas()(driver.position()); };
    EXPECT_TRUE(node("Cone:front/2").boundsOnCanvas().contains(tip()));
    // Starts at 0.1 for the wait above. The loop then goes frame by frame until the hand
    // disappears, and the screw must stay on the tip in every one of those frames.
    float turned = 0.1f;
    for (; canSee("Cone:front/driver"); player->frame(), turned += Player::FRAME) {
        EXPECT_TRUE(canSee("Cone:front/driver/screw")) << "the screw is gone before the turn is done";
        EXPECT_TRUE(screwOnTip.boundsOnCanvas().contains(tip()));
    }
    EXPECT_GE(turned, 0.5f) << "the turn was cut short";
    EXPECT_EQ(newFlags(), Flags{used(SCREWDRIVER)});
    waitForInput();
    tapOn("door");
    EXPECT_EQ(top(), "Rooftop");
}

TEST_F(BackWallTest, ANewGamePutsBackTheScrewsAndTheDials) {
    start({used(BASKETBALL), BALL_SHOT, got(SCREWDRIVER)});
    visit(Wall::BACK, {"board"});
    for (const char* cubby : {"1", "2", "3"}) {
        tapOn(cubby);
        // One press on the first dial of each pad leaves all three unsolved but changed: 22222
        // becomes 32222, and 1111 becomes 2111.
        press("1");
        back();
    }
    ASSERT_EQ(face(1) + " " + face(2) + " " + face(3), "32222 2111 2111");
    back();
    visit(Wall::BACK, {"door2", "open", "open", "input"});
    use(SCREWDRIVER, "Cone:front/1");

    // Reset while the cone is still open. One loose screw and half-set dials raise no flags, so
    // this shows that the reset reaches them too and that the views behind pick it up.
    ProgressManager::getInstance()->resetAllData();
    back();
    EXPECT_TRUE(canSee("ConeView:front/1"));
    backToClassroom();
    tapOn("board");
    EXPECT_EQ(face(1), "22222");
    EXPECT_EQ(face(2), "1111");
    EXPECT_EQ(face(3), "1111");
}

TEST_F(BackWallTest, AfterTheClearTheBoxHoldsTheCube) {
    start(clearedGame());
    visit(Wall::BACK, {"board", "open"});
    EXPECT_TRUE(canSee("Box:front/obj"));
    tapOn("obj");
    EXPECT_EQ(top(), "Cube");
}

TEST_F(BackWallTest, TheSecondBroomBecomesTheSecondRemoteInOneSave) {
    start(clearedGame() + Flags{got(SECOND_BROOM)});
    visit(Wall::BACK, {"door2"});
    EXPECT_TRUE(canSee("BasketDoor:front/remote"));
    EXPECT_FALSE(canSee("BasketDoor:front/obj"));
    // The net itself is hidden while the remote hangs there, but its place still takes the tap and
    // leads to another close-up.
    tapOn("obj");
    select(SECOND_BROOM);

    // Created before the tap, so that it sees the writes of the exchange. Using the broom and
    // getting the remote must share a single write, or a quit between two writes could save one
    // without the other.
    const SaveCounter counter(folder);
    tap("BasketGoalRemocon:front");
    // The exchange happens as a whole about two seconds in: nothing at 1.9, both flags at 2.1.
    wait(1.9);
    EXPECT_EQ(newFlags(), Flags{});
    wait(0.2);
    EXPECT_EQ(newFlags(), (Flags{used(SECOND_BROOM), got(SECOND_REMOTE)}));
    EXPECT_EQ(counter.savesOf("Item.csv"), 1);

    closeItem();
    EXPECT_FALSE(canSee("BasketDoor:front/remote"));
    tapOn("obj");
    EXPECT_EQ(top(), "BasketDoor");
}
