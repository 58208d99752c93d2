/*
 * Runs the play scene on a simulated clock, from the title and tutorial through turning, the stack
 * of views and timed effects to the message frame. Many checks come in pairs that look just before
 * and just after a change is due, so the waits carry the meaning and shifting one can empty a test
 * of its sense. newFlags() reports only what was set since it was last asked, which lets a test
 * check one step at a time.
 */
#include "Common/FrameLayer.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "constants/MessageConstants.h"
#include "framework/GameScene.h"
#include "framework/SampleLayer.h"
#include "rooms/back/DoorHole.h"
#include "tests/support/GameTest.h"

using enum ItemType;
using enum ConditionType;

using PlaySceneTest = GameTest;

TEST_F(PlaySceneTest, FromTheTitleThroughTheTutorialIntoTheClassroom) {
    launch();
    play("wait 5.3 \n tap 320,568 \n wait 4");
    EXPECT_EQ(top(), "TitleScene") << "the title takes no tap before its name has faded in";
    EXPECT_TRUE(heard("bgm_title.mp3"));
    EXPECT_FALSE(canSee("TitleScene:challenge"));

    // The first tap starts the change of scene and the second must not restart it. The title is
    // still on top 2.9 seconds after the first tap and gone at 3.1.
    play("tap 320,568 \n wait 1 \n tap 320,568 \n wait 1.9");
    EXPECT_EQ(top(), "TitleScene");
    wait(0.2);
    EXPECT_EQ(top(), "HomeLayer");

    wait(4.1);
    EXPECT_EQ(readFlags(folder), Flags{TUTORIAL_SEEN});
    for (const std::string page : {"tap", "press_hold", "swipe", "music", "memo", "hint"}) {
        EXPECT_TRUE(node("TutorialLayer:" + page).isOpaque()) << page;
        // The header and the memo stay off for the whole tutorial, so both are checked on every
        // page and again once the last page is gone.
        EXPECT_FALSE(canSee("GameScene:header") || MemoManager::getInstance()->memoFlg);
        // Every page takes two taps, each followed by a wait long enough for the next one to
        // count.
        play("tap HomeLayer:front/board \n wait 1.2 \n tap HomeLayer:front/board \n wait 1.3");
    }
    EXPECT_EQ(top(), "HomeLayer");
    EXPECT_TRUE(canSee("GameScene:header") && MemoManager::getInstance()->memoFlg);
    // The tutorial's taps are not added to the player's count.
    EXPECT_EQ(GameScene::current()->touchCount, 0);
    EXPECT_EQ(player->sound.music, "bgm_game.mp3");
}

TEST_F(PlaySceneTest, TheArrowsTurnThroughFourWallsBothWays) {
    start();
    // Joins the names of all walls in sight, so two walls showing at once, or none, fail the
    // comparison with a single name.
    const auto wallsInSight = [&] {
        std::string names;
        for (const std::string wall : {"front", "right", "back", "left"})
            names += canSee("HomeLayer:" + wall) ? wall : "";
        return names;
    };
    for (const char* wall : {"right", "back", "left", "front"}) {
        turnRight();
        EXPECT_EQ(wallsInSight(), wall);
    }
    turnLeft();
    EXPECT_EQ(wallsInSight(), "left");
    EXPECT_EQ(node("HomeLayer:left").boundsOnCanvas(), (Rect{{0, 200}, VIEW}));
}

TEST_F(PlaySceneTest, SomeThingsHappenOnTurningAndTheTeacherWritesOnlyOnTurningLeft) {
    start({used(CHALK), used(SCORE), used(FISH), used(BONE), used(SECOND_SCORE)});
    turnRight();
    EXPECT_EQ(newFlags(), (Flags{BOY_AT_ORGAN, CAT_LURED, DOG_LURED, BOY_ON_ROOF}));
    turnLeft();
    // Holds only what the turn to the left added, since the flags of the turn to the right were
    // already fetched above.
    EXPECT_EQ(newFlags(), Flags{TEACHER_HAS_WRITTEN});
    EXPECT_FALSE(canSee("HomeLayer:front/teacher"));
}

TEST_F(PlaySceneTest, TheWallLampsFlashTheCabinetsAnswerEveryEightSeconds) {
    start();
    // Begins at a play time of 8.75 seconds, so that samples half a second apart fall between the
    // changes and not on them. Sixteen samples cover the eight seconds of one round.
    wait(8.75 - GameScene::current()->playTime);
    std::string seen;
    for (int half = 0; half < 16; ++half, wait(0.5)) {
        seen += canSee("HomeLayer:front/1") ? '1' : canSee("HomeLayer:front/yellow") ? '2' : '.';
    }
    EXPECT_EQ(seen, "1.2.1.2.1.2.....");
}

TEST_F(PlaySceneTest, PoppingSavesTheStatisticsAndNeverTakesTheClassroom) {
    write("settings.json", R"({"time": 100, "touch": 7})");
    start();
    tapOn("board");
    EXPECT_TRUE(canSee("GameScene:footer/back"));
    EXPECT_FALSE(canSee("GameScene:footer/left") || canSee("HomeLayer:front"));

    // While this is set, back() must have no effect. It is static and would outlast the test, so
    // it has to be cleared again before the next step.
    GameManager::isTouch = true;
    back();
    EXPECT_EQ(top(), "BlackBoardView");
    GameManager::isTouch = false;
    back();
    // Time and touches go on from the 100 and 7 in the file written before the start, rather than
    // from zero.
    EXPECT_EQ(DataManager::getInstance()->getTime(), 102);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 10);

    // Asks for three views to be removed when none is left above the classroom, which has to stay.
    GameScene::current()->removeObjectLayer(3);
    EXPECT_EQ(top(), "HomeLayer");
    EXPECT_TRUE(canSee("GameScene:footer/left"));
}

TEST_F(PlaySceneTest, AViewsTouchBlockGoesWithTheView) {
    start();
    GameScene::current()->addObjectLayer(SampleLayer::create());
    GameScene::current()->topView()->touchBlock(5);
    wait(1);
    // The view goes after one second, well before its block of 5 would have run out, so a tap that
    // works right away shows that the block went too.
    GameScene::current()->removeObjectLayer();
    tapOn("board");
    EXPECT_EQ(top(), "BlackBoardView");
}

TEST_F(PlaySceneTest, AOnePictureViewGrowsOutOfItsWidget) {
    start();
    auto& from = dynamic_cast<Widget&>(node("HomeLayer:front/box"));
    ObjectLayer* view = ObjectLayer::createDummyObjectLayer("bonus.jpg", &from);
    GameScene::current()->addObjectLayer(view);
    // Checked before any time passes: the picture starts where the widget is and reaches the
    // centre only when input is free again.
    EXPECT_EQ(view->page()->position(), from.position());
    waitForInput();
    EXPECT_EQ(view->page()->position(), VIEW.centre());
    back();
    EXPECT_EQ(top(), "HomeLayer");
}

TEST_F(PlaySceneTest, NumberedPicturesFadeInTwoSecondsApartAndOutTogether) {
    start();
    DoorHole* view = DoorHole::create();
    GameScene::current()->addObjectLayer(view);
    view->runActions(1, true);
    std::string seen;
    for (int second = 1; second <= 7; ++second) {
        EXPECT_TRUE(isInputBlocked());
        wait(1);
        // Adds the two pictures up, so each digit is how many are fully opaque after that second.
        // "0112220" means the first is there by the second second, the other by the fourth, and
        // neither at the seventh.
        seen += std::to_string(view->child("action_1")->isOpaque() + view->child("action_2")->isOpaque());
    }
    EXPECT_EQ(seen, "0112220");
    EXPECT_FALSE(isInputBlocked());
}

TEST_F(PlaySceneTest, TheScenesOwnMessageComesAfterASecondAndReportsItsButton) {
    start();
    bool isRead = false;
    GameScene::current()->showFrameLayer("!", "!", [&] { isRead = true; });
    wait(0.9);
    // At 0.9 seconds there must be no frame at all yet, not merely a hidden one.
    EXPECT_FALSE(player->find("FrameLayer:"));
    play("wait 1.2 \n tap FrameLayer:frame/Yes");
    EXPECT_TRUE(isRead);
}

TEST_F(PlaySceneTest, AFrameWithoutButtonsCentresItsTextAndShrinksOneThatIsTooWide) {
    start();
    auto* frame =
        FrameLayer::createWithText(FrameLayer::FrameType::NO_BUTTONS, "", "", FrameLayer::fileName::HINT);
    wait(1);
    const Node& text = node("FrameLayer:frame/text");
    EXPECT_FALSE(canSee("FrameLayer:frame/Yes") || canSee("FrameLayer:frame/No"));
    EXPECT_EQ(text.position().y, text.parent()->size().height / 2);

    std::string message;
    // Adds one character at a time until the text is half as wide again as the canvas, so the
    // point where shrinking begins is passed in small steps.
    while (text.size().width <= 1.5 * CANVAS.width) {
        frame->setMessage(message += "铃", "");
        // size() is the width before scaling. The scale must be 1 exactly as long as that width
        // fits, so text that fits may not be shrunk either.
        EXPECT_EQ(text.scale().x == 1, text.size().width <= CANVAS.width);
        ASSERT_LE(text.boundsOnCanvas().size.width, CANVAS.width);
    }
}

TEST_F(PlaySceneTest, AFrameSaysItsTextAndItsButtonsInEnglishToo) {
    namespace Message = MessageConstants::FrameLayer;
    using enum FrameLayer::FrameType;
    start();
    const auto textOf = [&](const std::string& name) {
        return dynamic_cast<const Text&>(node("FrameLayer:frame/" + name)).text();
    };
    // The English stands under the Chinese, clear of it, of the icon and of the buttons.
    const auto expectStacked = [&] {
        const Rect icon = node("FrameLayer:frame/image").boundsOnCanvas();
        const Rect text = node("FrameLayer:frame/text").boundsOnCanvas();
        const Rect english = node("FrameLayer:frame/english").boundsOnCanvas();
        const Rect button = node("FrameLayer:frame/Yes").boundsOnCanvas();
        EXPECT_LT(text.top(), icon.origin.y);
        EXPECT_LT(english.top(), text.origin.y);
        EXPECT_GT(english.origin.y, button.top());
    };

    auto* frame = FrameLayer::createWithText(ONE_BUTTON, Message::ITEM_MAX, Message::English::ITEM_MAX,
                                             FrameLayer::fileName::WARNING);
    wait(1);
    EXPECT_TRUE(canSee("FrameLayer:frame/english"));
    EXPECT_EQ(textOf("english"), Message::English::ITEM_MAX);
    EXPECT_EQ(textOf("Yes/title") + " " + textOf("Yes/english"), "好 OK");
    expectStacked();
    // The same frame gets a new message, and the stacking is measured again because the new texts
    // may have other heights.
    frame->setMessage(Message::GINGER, Message::English::GINGER);
    EXPECT_EQ(textOf("english"), Message::English::GINGER);
    expectStacked();
    // The first frame is closed before the second is made, since both would answer to the name
    // FrameLayer.
    play("tap FrameLayer:frame/Yes \n wait 1.1");

    FrameLayer::createWithText(TWO_BUTTONS, Message::NEW_GAME, Message::English::NEW_GAME,
                               FrameLayer::fileName::WARNING);
    wait(1);
    EXPECT_EQ(textOf("Yes/title") + " " + textOf("Yes/english"), "是 Yes");
    EXPECT_EQ(textOf("No/title") + " " + textOf("No/english"), "否 No");
    EXPECT_TRUE(canSee("FrameLayer:frame/No/english"));
    expectStacked();
}

TEST_F(PlaySceneTest, TheMessageFrameIsModalAndRunsItsActionOnce) {
    start();
    int confirmations = 0;
    // The order matters, as the count runs on over both rounds: it must be 0 after No and 1 after
    // Yes.
    for (const std::string button : {"No", "Yes"}) {
        auto* frame = FrameLayer::createWithText(FrameLayer::FrameType::TWO_BUTTONS, "?", "?",
                                                 FrameLayer::fileName::WARNING);
        frame->setTouchEvent([&] { ++confirmations; });
        frame->show();
        // Taps Yes before the frame is ready and then the box behind it. Neither may do anything.
        play("tap FrameLayer:frame/Yes \n wait 1 \n tap HomeLayer:front/box");
        tap("FrameLayer:frame/" + button);
        // A further tap on Yes while the frame is closing must not run the action a second time.
        play("tap FrameLayer:frame/Yes \n wait 1");
        EXPECT_FALSE(player->find("FrameLayer:"));
        EXPECT_EQ(confirmations, button == "Yes");
        EXPECT_EQ(top(), "HomeLayer");
    }
}
