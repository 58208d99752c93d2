/*
 * Drives the title by frames, waits and taps, and checks what it shows and where it leads. The
 * tests go through show, which writes the flags before the launch, since a running game reads its
 * folder once, and then hands out the scene for direct calls.
 */
#include "Manager/SceneManager.h"
#include "screens/TitleScene.h"
#include "tests/support/GameTest.h"

namespace {

/// What the title can do besides leading into the game.
class TitleTest : public GameTest {
protected:
    TitleScene& show(const Flags& flags = {}) {
        writeFlags(folder, flags);
        launch();
        return dynamic_cast<TitleScene&>(*SceneManager::getInstance()->currentScene.get());
    }
};

TEST_F(TitleTest, TheScrollingTilesLeapfrogWithoutAGap) {
    TitleScene& title = show();
    for (Weak<Node>* tile : {&title.scrollTileA, &title.scrollTileB}) {
        *tile = engine::make<engine::Layer>();
        title.addChild(*tile);
    }
    const Node* first = title.scrollTileA;
    title.scrollTileB->setY(-1136);
    title.scheduleUpdate();
    // At 5 a frame, 228 frames make 1140 and take the second tile from -1136 to 4. The first must
    // by then have been put 1136 below it, at -1132, with the two pointers swapped.
    for (int frames = 0; frames < 228; ++frames) player->frame();
    EXPECT_EQ(title.scrollTileB, first);
    EXPECT_EQ(title.scrollTileA->position().y, 4);
    EXPECT_EQ(first->position().y, 4 - 1136);
}

TEST_F(TitleTest, TheSlowFadeOfTheNameEndsAfterFiveSeconds) {
    TitleScene& title = show();
    title.freeze();
    title.fadeLabels();
    wait(4.9);
    EXPECT_FALSE(node("TitleScene:name").isOpaque());
    wait(0.1);
    EXPECT_TRUE(node("TitleScene:name").isOpaque());
}

TEST_F(TitleTest, AnImageOverTheTitleTakesOneTapAndGoes) {
    TitleScene& title = show();
    wait(6);
    title.showImage("bonus.jpg", true);
    play("tap 320,568 \n wait 0.6 \n tap 320,568 \n wait 4");
    EXPECT_EQ(top(), "TitleScene");
    play("tap 320,568 \n wait 4");
    EXPECT_EQ(top(), "HomeLayer");
}

TEST_F(TitleTest, AConfirmedNewGameGoesStraightIntoAnEmptyClassroom) {
    show(clearedGame()).showFrameLayer();
    play("wait 1.1 \n tap FrameLayer:frame/Yes \n wait 3.1");
    EXPECT_EQ(top(), "HomeLayer");
    // Not even the tutorial's flag may survive. savesInBackground is false, so nothing has to
    // settle before the files are read.
    EXPECT_EQ(readFlags(folder), Flags{});
}

}  // namespace
