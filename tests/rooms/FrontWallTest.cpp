/*
 * Plays through the puzzles of the front wall, both in the main game and in the bonus phase after
 * it has been cleared. Tests set up progress with flags, open views by node names and then check
 * the screen and the flags raised since the last check. Where a clue is a pattern of flashing
 * lamps, the test reads it off the screen and types the reading into the pad, so clue and lock are
 * checked against each other. Exchanges of one item for another are also checked for being saved
 * in a single write.
 */
#include "Manager/ItemManager.h"
#include "rooms/front/BlindAction.h"
#include "tests/support/GameTest.h"
#include "tests/support/SaveCounter.h"

using enum ConditionType;
using enum ItemType;

class FrontWallTest : public GameTest {
protected:
    /// Watches the lamps for that long, and spells their flashes by their places in the list, from 1.
    std::string flashes(const std::vector<std::string>& lamps, float seconds) {
        std::string seen;
        // All lamps count as dark at first, so one that is already lit on the first frame is
        // counted.
        std::vector<bool> wasLit(lamps.size());
        for (float time = 0; time < seconds; time += Player::FRAME) {
            player->frame();
            for (size_t lamp = 0; lamp < lamps.size(); ++lamp) {
                const bool isLit = canSee(lamps[lamp]);
                // Only the change from dark to lit adds a digit, so a long flash counts once.
                // Blue, blue, yellow from a list of blue and yellow reads "112". Lamps that light
                // in the same frame are spelled in list order.
                if (isLit && !wasLit[lamp]) seen += std::to_string(lamp + 1);
                wasLit[lamp] = isLit;
            }
        }
        return seen;
    }

    /// Sets a pad whose places all start at 0 and count up.
    void dial(const std::string& digits) {
        std::string buttons;
        for (size_t place = 0; place < digits.size(); ++place) {
            // Repeats the button of each place as often as its digit says. "302" becomes "11133":
            // three presses on the first button, none on the second, two on the third. Buttons are
            // single characters, so this works for up to nine places.
            buttons.append(digits[place] - '0', static_cast<char>('1' + place));
        }
        press(buttons);
    }

    // Taps a fixed point instead of a named node, for views that react wherever they are touched.
    void tapPage() { tap("320,568"); }
};

TEST_F(FrontWallTest, EveryPictureIsWithinReach) {
    const std::pair<std::vector<std::string>, std::string> views[] = {
        {{"board", "left"}, "StudentBlueChair"},
        {{"board", "right"}, "StudentYellowChair"},
        {{"board", "str_", "obj"}, "TeacherPotato"},
        {{"tv", "clock"}, "Clock"},
        {{"desk", "right"}, "PenmanshipInk"},
        // Nothing is there yet.
        {{"window"}, "HomeLayer"},
        {{"board", "teacher"}, "BlackBoardView"},
        {{"board", "desk"}, "BlackBoardView"},
        {{"desk", "touch"}, "Penmanship"},
    };
    start();
    for (const auto& [path, view] : views) {
        for (const std::string& name : path) tapOn(name);
        EXPECT_EQ(top(), view);
        backToClassroom();
    }
    // Looking around must leave no trace in the progress, whichever views were opened.
    EXPECT_EQ(newFlags(), Flags{});
}

TEST_F(FrontWallTest, TheTeacherWritesOnceHeHasChalkAndThePlayerTurnsLeft) {
    start({got(CHALK)});
    visit(Wall::FRONT, {"board", "str_"});
    select(CHALK);
    tapOn("obj");
    waitForInput();
    EXPECT_EQ(newFlags(), Flags{used(CHALK)});
    tapOn("obj");
    EXPECT_EQ(top(), "TeacherLeft");
    back();
    EXPECT_TRUE(canSee("BlackBoardView:front/chalk"));

    backToClassroom();
    // Turning right is not enough. The empty check after it makes sure that the flag below comes
    // from the turn to the left.
    turnRight();
    EXPECT_EQ(newFlags(), Flags{});
    turnLeft();
    EXPECT_EQ(newFlags(), Flags{TEACHER_HAS_WRITTEN});
    EXPECT_TRUE(canSee("HomeLayer:front/str_"));
    EXPECT_FALSE(canSee("HomeLayer:front/teacher"));

    visit(Wall::FRONT, {"board"});
    EXPECT_TRUE(canSee("BlackBoardView:front/str_"));
    EXPECT_FALSE(canSee("BlackBoardView:front/chalk"));
    // A bare point, because the teacher's node is no longer there to be tapped by name. The place
    // he left must not open his close-up any more.
    tap("120,640");  // where he stood
    EXPECT_EQ(top(), "BlackBoardView");
    tapOn("teacher");
    EXPECT_EQ(top(), "TeacherRight");
}

TEST_F(FrontWallTest, TheTraysLampsSpellTheDrawersAnswer) {
    start({used(CHALK), TEACHER_HAS_WRITTEN});
    visit(Wall::FRONT, {"board"});
    const std::vector<std::string> lamps{"BlackBoardView:front/blue", "BlackBoardView:front/yellow"};
    // Reading the lamps twice for the same time shows that the clue repeats in step with the eight
    // seconds, so the answer is not a piece cut from the middle.
    const std::string answer = flashes(lamps, 8);
    EXPECT_EQ(flashes(lamps, 8), answer);

    tapOn("obj");
    tapOn("battery");
    ASSERT_EQ(top(), "ChalkDrawerInput");
    // The reading fits the pad as it is: 1 stands for blue and 2 for yellow, by their places in
    // the list.
    press(answer);
    EXPECT_EQ(newFlags(), (Flags{CHALK_DRAWER_SOLVED, CHALK_DRAWER_UNLOCKED}));
    ASSERT_TRUE(canSee("ChalkDrawer:front/battery"));

    back();
    tapOn("obj");
    // Time enough for a drawer to slide open by itself, as the shelf on the back wall does. An
    // unlocked drawer stays shut until it is tapped.
    wait(1.5);
    EXPECT_FALSE(canSee("ChalkDrawer:front/open"));
    tapOn("open");
    take("battery");
    EXPECT_EQ(newFlags(), Flags{got(BATTERY)});
    // Shut and open again, to see that the battery does not come back.
    tapOn("open");
    tapOn("open");
    EXPECT_TRUE(canSee("ChalkDrawer:front/open"));
    EXPECT_FALSE(canSee("ChalkDrawer:front/battery"));
}

TEST_F(FrontWallTest, TheBrushWritesOnlyAfterInkIsPoured) {
    start({got(INK), got(WRITING_BRUSH)});
    visit(Wall::FRONT, {"desk"});
    const engine::Vec2 home = node("Penmanship:front/action_").position();
    select(WRITING_BRUSH);
    tapOn("touch");
    // The dry brush shows for a moment and is back at its starting place within 0.8 seconds,
    // without being used up.
    wait(0.3);
    EXPECT_TRUE(canSee("Penmanship:front/action_"));
    wait(0.5);
    EXPECT_EQ(node("Penmanship:front/action_").position(), home);
    // Goes to the ink close-up and tries the brush there as well, still with no ink poured.
    tapOn("right");
    tapPage();
    wait(1);
    EXPECT_EQ(newFlags(), Flags{});

    select(INK);
    tapPage();
    waitForInput();
    EXPECT_EQ(newFlags(), Flags{used(INK)});

    select(WRITING_BRUSH);
    // The same tap as before, but now there is ink. The brush leads back to the page by itself, so
    // the view on top changes from the ink to the paper.
    tapPage();
    wait(5);
    ASSERT_EQ(top(), "Penmanship");
    EXPECT_EQ(newFlags(), (Flags{used(WRITING_BRUSH), CALLIGRAPHY_WRITTEN}));
    EXPECT_TRUE(canSee("Penmanship:front/str_"));
    EXPECT_FALSE(canSee("Penmanship:front/action_"));
}

TEST_F(FrontWallTest, TheBrushWritesAtOnceOnAnInkedDesk) {
    start({used(INK), got(WRITING_BRUSH)});
    visit(Wall::FRONT, {"desk"});
    select(WRITING_BRUSH);
    tapOn("right");
    waitForInput();
    // With the ink already poured, the tap must not leave the player in the ink close-up.
    EXPECT_EQ(top(), "Penmanship");
    EXPECT_EQ(newFlags(), (Flags{used(WRITING_BRUSH), CALLIGRAPHY_WRITTEN}));
}

TEST_F(FrontWallTest, TheCatGuardsTheNetUntilItIsLuredAway) {
    start({used(FISH)});
    visit(Wall::FRONT, {"box", "open", "net"});
    EXPECT_TRUE(heard("cat7.mp3"));
    tapOn("cat");
    // The sound was asked for just above, and heard() tells only of what came after that. Tapping
    // the cat itself must not set it off again.
    EXPECT_FALSE(heard("cat7.mp3"));
    wait(1);
    EXPECT_EQ(newFlags(), Flags{});

    back();
    // Using the fish does not lure the cat while the player is still there. The flag comes after
    // the turn away and is reported below together with the net.
    turnRight();
    visit(Wall::FRONT, {"box", "open"});
    take("net");
    EXPECT_EQ(newFlags(), (Flags{CAT_LURED, got(NET)}));
    tapOn("open");
    EXPECT_FALSE(canSee("JumpBox:front/open"));
    EXPECT_FALSE(canSee("JumpBox:front/close"));
}

TEST_F(FrontWallTest, ANetRaisedTooLateCatchesThePlaneOnItsNextPass) {
    start({got(NET), TRAMPOLINE_GAME_WON});
    visit(Wall::FRONT, {"window"});
    select(NET);
    while (node("Blind:front/plane").position().x > 140) player->frame();
    // The plane flies toward smaller x, and at 140 it is too far gone for the net. The net stays
    // up, and the wait gives the plane time to come round again.
    tapPage();
    wait(5);
    EXPECT_EQ(newFlags(), Flags{});

    const SaveCounter counter(folder);
    // The plane has been caught by now, but the flags change only when the picture of the new item
    // is closed. Net and plane are then exchanged in one write.
    closeItem();
    EXPECT_EQ(counter.savesOf("Item.csv"), 1);
    EXPECT_EQ(newFlags(), (Flags{used(NET), got(PAPER_PLANE)}));
    back();
    tapOn("window");
    EXPECT_FALSE(canSee("Blind:front/plane"));
}

TEST_F(FrontWallTest, TheOverlayRaisesTheBlindAndGoes) {
    start();
    // A view name with nothing after the colon means the view itself, so the overlay is hung
    // straight onto the scene.
    node("GameScene:").addChild(BlindAction::create());
    // The three waits follow the overlay to its end: still shut at 2.2 seconds, raised at 4.2,
    // gone at 6.7.
    wait(2.2);
    EXPECT_TRUE(canSee("Blind:front/close"));
    wait(2);
    EXPECT_FALSE(canSee("Blind:front/close"));
    EXPECT_TRUE(canSee("Blind:front/plane"));
    // The kangaroo belongs to the bonus phase, and this game has not been cleared.
    EXPECT_FALSE(canSee("Blind:front/animal"));
    wait(2.5);
    EXPECT_FALSE(player->find("Blind:"));
}

TEST_F(FrontWallTest, TheCleanerTakesItsTimeAndThenExchangesTheEraser) {
    start({got(DIRTY_ERASER)});
    visit(Wall::FRONT, {"tv", "cleaner", "obj"});
    // The last step of the path tapped the cleaner with nothing selected, and that must not start
    // it.
    EXPECT_FALSE(node("Cleaner:front/action_").hasActions());

    select(DIRTY_ERASER);
    tapOn("obj");
    wait(4.5);
    // Leaving is refused here, since the exchange is still open: the flags change only with
    // closeItem() below.
    back();
    EXPECT_EQ(top(), "Cleaner");
    EXPECT_EQ(newFlags(), Flags{});
    const SaveCounter counter(folder);
    closeItem();
    EXPECT_EQ(counter.savesOf("Item.csv"), 1);
    EXPECT_EQ(newFlags(), (Flags{used(DIRTY_ERASER), got(CLEAN_ERASER)}));
}

TEST_F(FrontWallTest, ThePhoneStaysOnItsStand) {
    start({got(PHONE)});
    visit(Wall::FRONT, {"tv", "phone", "phone"});
    ASSERT_EQ(top(), "Phone");
    select(PHONE);
    tapOn("phone");
    waitForInput();
    EXPECT_EQ(newFlags(), Flags{used(PHONE)});
    EXPECT_TRUE(canSee("Phone:front/block"));
    EXPECT_FALSE(canSee("Phone:front/display"));
    back();
    EXPECT_TRUE(canSee("FrontLocker:front/phone"));
}

TEST_F(FrontWallTest, TheLockerGivesTheGloveAndKeepsTheCatForLater) {
    start({got(PAPER), used(CLEAN_ERASER), TEACHER_HAS_WRITTEN});
    visit(Wall::FRONT, {"tv"});
    EXPECT_FALSE(canSee("FrontLocker:front/bonus"));
    tapOn("item");
    ASSERT_EQ(top(), "FrontLockerInput2");
    // Each digit is a number of presses: seven on the first button, five on the second, none on
    // the fourth, 45 in all.
    dial("755098146");
    EXPECT_FALSE(canSee("FrontLocker:front/cat"));
    take("item");
    // The paper is never used by hand. It goes by itself on the way to the glove.
    EXPECT_EQ(newFlags(), (Flags{FRONT_LOCKER_2_SOLVED, FRONT_LOCKER_2_UNLOCKED, used(PAPER), got(GLOVE)}));
}

TEST_F(FrontWallTest, TheLockerGivesTheSobaAndKeepsTheBoneForLater) {
    start({used(GLOVE)});
    visit(Wall::FRONT, {"tv", "1"});
    press("122122");
    EXPECT_FALSE(canSee("FrontLocker:front/image"));
    // The right code leaves the door open, so the first tap shuts it and hides the soba, and the
    // second opens it again.
    tapOn("1");
    EXPECT_FALSE(canSee("FrontLocker:front/soba"));
    tapOn("1");
    take("soba");
    EXPECT_EQ(newFlags(), (Flags{FRONT_LOCKER_1_SOLVED, FRONT_LOCKER_1_UNLOCKED, got(SOBA)}));
}

TEST_F(FrontWallTest, TheBonusPhaseLocksBothDoorsAgain) {
    // Both pads ask for new codes in this phase and raise flags of their own, so the doors opened
    // in the main game count as locked again.
    start(clearedGame() + Flags{used(SECOND_REMOTE)});
    EXPECT_TRUE(canSee("HomeLayer:front/close2")) << "the wall shows the dog's lead too";
    visit(Wall::FRONT, {"tv"});
    EXPECT_TRUE(canSee("FrontLocker:front/bonus"));
    constexpr auto LEAD = "FrontLocker:front/close2";
    EXPECT_TRUE(canSee(LEAD));
    tapOn("1");
    press("211212");
    EXPECT_TRUE(canSee("FrontLocker:front/image"));
    EXPECT_FALSE(canSee(LEAD)) << "the lead goes in with the open door";
    tapOn("1");
    EXPECT_TRUE(canSee(LEAD));
    tapOn("1");
    take("image");
    EXPECT_EQ(newFlags(), (Flags{BONUS_FRONT_LOCKER_1_SOLVED, BONUS_FRONT_LOCKER_1_UNLOCKED, got(BONE)}));

    tapOn("2");
    dial("333111311");
    tapOn("cat");
    wait(0.5);
    // The cat is never used by hand: it is marked as got and used in one go and needs no place
    // among the items.
    EXPECT_EQ(newFlags(),
              (Flags{BONUS_FRONT_LOCKER_2_SOLVED, BONUS_FRONT_LOCKER_2_UNLOCKED, got(CAT), used(CAT)}));
    back();
    EXPECT_FALSE(canSee("HomeLayer:front/close2")) << "the lead went with the bone";
}

TEST_F(FrontWallTest, BothTelevisionsShowTheBoutThatOpensTheBonusLocker) {
    start(clearedGame() + Flags{got(SECOND_REMOTE)});
    // The pad's first boxer wears blue, its second red.
    const std::vector<std::string> lamps{"Tv:display/blue", "Tv:display/red"};
    inspect(SECOND_REMOTE);
    tapItem();
    // The television comes up on its own some time after the tap, so the test waits for it instead
    // of counting seconds. Reading the lamps earlier could miss the start of the bout.
    waitUntil("the television to switch on", [this] { return player->find("Tv:"); });
    const std::string bout = flashes(lamps, 9);
    // Six flashes, as many as the presses this pad takes in the test above.
    EXPECT_EQ(bout.size(), 6u);
    waitUntil("the switched-on television to go", [this] { return !player->find("Tv:"); });

    visit(Wall::LEFT, {"tv", "tv"});
    ASSERT_EQ(top(), "Tv");
    // The set on the left wall must show the same bout, although this reading is two seconds
    // shorter.
    EXPECT_EQ(flashes(lamps, 7), bout);

    backToClassroom();
    visit(Wall::FRONT, {"tv", "1"});
    ASSERT_EQ(top(), "FrontLockerInput4");
    press(bout);
    EXPECT_EQ(newFlags(),
              (Flags{used(SECOND_REMOTE), BONUS_FRONT_LOCKER_1_SOLVED, BONUS_FRONT_LOCKER_1_UNLOCKED}));
}

TEST_F(FrontWallTest, TheBonusPhaseHasErasersOnTheDeskAndNoFlashes) {
    start(clearedGame());
    visit(Wall::FRONT, {"desk", "touch"});
    EXPECT_EQ(top(), "ShujiEraser");
    backToClassroom();
    tapOn("board");
    // The same two lamps and the same eight seconds that give the drawer's answer in the main
    // game.
    EXPECT_EQ(flashes({"BlackBoardView:front/blue", "BlackBoardView:front/yellow"}, 8), "");
}

TEST_F(FrontWallTest, TheKangarooCanBeCaughtOnlyAboveTheHedge) {
    start(clearedGame());
    visit(Wall::FRONT, {"window"});
    wait(0.5);
    // The same tap is tried twice: half a second in, with the animal still too low, and two
    // seconds later, when it counts.
    tapOn("animal");
    wait(2);
    EXPECT_EQ(newFlags(), Flags{});
    tapOn("animal");
    wait(0.5);
    EXPECT_EQ(newFlags(), (Flags{got(RED_KANGAROO), used(RED_KANGAROO)}));
}

TEST_F(FrontWallTest, TheNotebookYieldsItsScoreBeforeItsLastPage) {
    start(clearedGame());
    visit(Wall::FRONT, {"board", "desk"});
    for (int page = 1; page <= 4; ++page) {
        // Looked at before each of the four page turns, so the score cannot show until the fourth
        // page has been turned.
        EXPECT_FALSE(canSee("TeacherDesk:front/item"));
        tapPage();
        EXPECT_TRUE(canSee("TeacherDesk:front/" + std::to_string(page)));
    }
    // A hasty player taps on while the score fades.
    for (int taps = 0; taps < 20; ++taps) tapPage();
    closeItem();
    EXPECT_EQ(newFlags(), Flags{got(SECOND_SCORE)});
    // Twenty taps must give one score and not several, and they must not turn the fifth page
    // behind its picture either.
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 1);
    EXPECT_FALSE(canSee("TeacherDesk:front/5"));

    tapPage();
    EXPECT_TRUE(canSee("TeacherDesk:front/5"));
    // The tap after the last page shuts the notebook, so even its first page is gone.
    tapPage();
    EXPECT_FALSE(canSee("TeacherDesk:front/1"));
}

TEST_F(FrontWallTest, TheNotebookKeepsItsScoreWhileTheBarIsFull) {
    // Six items in hand fill the bar. The clear is set by its flag alone, to keep the count of
    // items exact.
    start({GAME_CLEARED, got(KEY), got(INK), got(NET), got(FISH), got(SOBA), got(BONE)});
    visit(Wall::FRONT, {"board", "desk"});
    // Four taps turn the pages, and the fifth goes to the score, which has to stay where it is.
    for (int taps = 0; taps < 5; ++taps) tapPage();
    wait(1);
    EXPECT_TRUE(canSee("FrameLayer:frame/english")) << "why nothing was picked up, in English too";
    EXPECT_TRUE(canSee("TeacherDesk:front/item"));
    EXPECT_EQ(newFlags(), Flags{});
}
