/*
 * Plays the ending from the fade out of the classroom through the report card to the title, for
 * both a first escape and a finished hunt for the animals. finish() and finishHunt() lead into the
 * scene, and leaveForEnding() stores fixed statistics that the card's reels must show.
 * readReportCard() then stops the reels and confirms, which resets those statistics. Much of the
 * checking is about touches: hidden or fading buttons must ignore them, and the layer on top must
 * keep them.
 */
#include <regex>

#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "data/Item.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Stage.h"
#include "platform/NativeLauncher.h"
#include "screens/ClearScene.h"
#include "tests/support/GameTest.h"

namespace {

// A point on the canvas, not a node, for taps that are meant for no button in particular.
constexpr auto PICTURE = "320,700";
constexpr auto OK = "ResultLayer:ok";
constexpr auto TITLE_BUTTON = "ClearScene:frame/title";

DataManager& statistics() {
    return *DataManager::getInstance();
}

Flags withAnimals(int count) {
    Flags flags = clearedGame();
    // Relies on the animals following one another in ItemType from BLUE_KANGAROO on, so `count`
    // may be 8 at most.
    for (int i = 0; i < count; ++i)
        flags.insert(used(ItemType{static_cast<int>(ItemType::BLUE_KANGAROO) + i}));
    return flags;
}

class ClearTest : public GameTest {
protected:
    void finish(const Flags& flags) {
        start(flags);
        leaveForEnding();
    }

    /// The last animal is found only after the start: a game that begins with all eight ends by itself.
    void finishHunt() {
        start(withAnimals(7));
        // The penguin has to be the one animal that withAnimals(7) leaves out; otherwise the hunt
        // would not be complete.
        ItemManager::getInstance()->getItem(ItemType::PENGUIN)->obtainItem();
        leaveForEnding();
    }

    /// 3725 seconds, 412 touches and 5 hints in.
    void leaveForEnding() {
        SceneManager::getInstance()->sceneWithFade(SceneType::CLEAR);
        wait(2.5);
        // Stored after the fade, so that seconds and touches counted on the way here do not alter
        // the numbers. 3725 seconds are 3600 + 120 + 5, shown as 1:02:05.
        statistics().saveTime(3725);
        statistics().saveTouchCount(412);
        statistics().saveHintCount(5);
    }

    void openReportCard() {
        // The message takes no tap yet after 9 seconds but does after 12.
        wait(12);
        tap(PICTURE);
        wait(1);
    }

    void stopReel() {
        waitForInput();
        tap(PICTURE);
    }

    void readReportCard() {
        openReportCard();
        for (int reel = 0; reel < 3; ++reel) stopReel();
        // The OK button needs this long to fade in after the last reel; a tap 7.5 seconds after
        // that stop is still ignored.
        wait(8.1);
        tap(OK);
        wait(1.6);
    }

    // The cast to a reference throws if the target is not a text, so a wrong path cannot pass as
    // an empty string.
    std::string textOf(const std::string& target) const { return dynamic_cast<Text&>(node(target)).text(); }
    std::string reels() const {
        return textOf("ResultLayer:timeCount") + " " + textOf("ResultLayer:touchCount") + " " +
               textOf("ResultLayer:hintCount");
    }
    // The pattern has to match the whole line of three values, not just a part of it.
    bool reelsMatch(const char* pattern) const { return std::regex_match(reels(), std::regex(pattern)); }
    bool isLeaving() const { return SceneManager::getInstance()->getSceneType() == SceneType::TITLE; }
};

}  // namespace

TEST_F(ClearTest, TheEscapeIsRecordedAndLeadsByTheReportCardToTheHuntForTheAnimals) {
    // Takes the flag out of the cleared game, so that its return proves the ending itself records
    // the escape.
    finish(clearedGame() - Flags{ConditionType::GAME_CLEARED});
    EXPECT_EQ(newFlags(), Flags{ConditionType::GAME_CLEARED});
    wait(1);
    EXPECT_EQ(player->sound.music, "stageclear.mp3");
    EXPECT_FALSE(canSee("ClearScene:clear_back/animal")) << "the animals are still to be found";

    readReportCard();
    EXPECT_TRUE(canSee("ClearScene:sentence"));
    EXPECT_FALSE(node("ClearScene:ginger").isVisible());
    EXPECT_FALSE(canSee("ClearScene:review"));

    tap(OK);  // gone by now, so the tap reaches the message
    wait(5.2);
    EXPECT_TRUE(canSee("ClearScene:frame/label"));
    EXPECT_TRUE(textOf("FrameLayer:frame/text").starts_with("找到小动物们吧！"));
    tap("FrameLayer:frame/Yes");
    wait(1.1);

    // Neither the unused review button nor the label may react here; only the title button leaves
    // the scene.
    tap("ClearScene:frame/review");
    tap("ClearScene:frame/label");
    EXPECT_TRUE(player->device.links.empty());
    EXPECT_FALSE(isLeaving());
    tap(TITLE_BUTTON);
    wait(2.1);
    EXPECT_EQ(top(), "TitleScene");
    EXPECT_EQ(player->sound.music, "");
}

TEST_F(ClearTest, NothingUnseenTakesATouch) {
    finish(withAnimals(7));
    wait(9);
    // The last two names belong to the panel of a finished hunt, which this game with seven
    // animals has not reached.
    for (const char* target : {PICTURE, OK, TITLE_BUTTON, "ClearScene:frame/label", "ClearScene:frame/review",
                               "ClearScene:review/title", "ClearScene:review/review"}) {
        tap(target);
    }
    wait(3);
    EXPECT_FALSE(isLeaving());
    EXPECT_TRUE(player->device.links.empty());
    EXPECT_FALSE(canSee("ResultLayer:"));

    // The button is still transparent, so the tap has to pass through it and open the report card.
    tap(OK);
    wait(1);
    EXPECT_TRUE(canSee("ResultLayer:")) << "the transparent button kept the tap from the message";
}

TEST_F(ClearTest, TheReelsStopOneByOneAndOnlyTheButtonResetsTheStatistics) {
    finish(clearedGame());
    openReportCard();
    // The reels do not take taps during the drum roll. Had this one counted, the time would
    // already stand at 1:02:05.
    tap(PICTURE);  // during the drum roll
    wait(0.5);
    EXPECT_TRUE(heard("drum-roll1.mp3"));
    // While turning, touches fill four digits and hints two; once stopped they lose their leading
    // zeros and read 412 and 5.
    EXPECT_TRUE(reelsMatch(R"(\d:\d\d:\d\d \d{4} \d\d)")) << reels();
    EXPECT_FALSE(reels().starts_with("1:02:05"));

    // Each tap stops one reel, from left to right, and the patterns require the others to go on
    // turning.
    for (const char* pattern : {R"(1:02:05 \d{4} \d\d)", R"(1:02:05 412 \d\d)", "1:02:05 412 5"}) {
        stopReel();
        wait(0.5);
        EXPECT_TRUE(reelsMatch(pattern)) << reels();
        EXPECT_TRUE(heard("roll-finish1.mp3"));
    }

    wait(7);
    EXPECT_TRUE(heard("clap.m4a"));
    tap(OK);  // still fading in
    wait(2);
    // The early tap neither reset the numbers nor closed the card. The next one, on the fully
    // visible button, resets them at once.
    EXPECT_EQ(statistics().getTime(), 3725);
    EXPECT_FALSE(canSee("ClearScene:frame"));

    tap(OK);
    EXPECT_EQ(statistics().getTime(), 0);
    EXPECT_EQ(statistics().getTouchCount(), 0);
    EXPECT_EQ(statistics().getHintCount(), 0);
}

TEST_F(ClearTest, TheEighthAnimalEndsAtThePicnicAndTheHuntStartsAfresh) {
    finishHunt();
    // Compares the flags saved on disk: the cleared game remains, and all animals are removed for
    // the next hunt.
    EXPECT_EQ(readFlags(folder) - clearedGame(), Flags{});

    EXPECT_TRUE(canSee("ClearScene:clear_back/animal"));

    readReportCard();
    EXPECT_TRUE(canSee("ClearScene:ginger"));
    EXPECT_TRUE(canSee("ClearScene:review"));
    EXPECT_FALSE(node("ClearScene:sentence").isVisible());
    EXPECT_FALSE(node("ClearScene:frame").isVisible());

    // After a finished hunt a tap on the picture is enough to return to the title.
    tap(PICTURE);
    wait(2.1);
    EXPECT_EQ(top(), "TitleScene");
}

TEST_F(ClearTest, TheReviewButtonOpensTheStoreOnceAndLeavesTheStatisticsAlone) {
    finishHunt();
    tap("ClearScene:review/review");
    wait(0.5);
    tap("ClearScene:review/review");  // falls through to the panel, which leaves at once
    // Kept only to compare addresses later: a title built a second time would be another object.
    const Node* title = SceneManager::getInstance()->currentScene;
    wait(2.1);

    EXPECT_EQ(player->device.links, std::vector<std::string>{NativeLauncher::Url::LAST_BELL});
    EXPECT_EQ(top(), "TitleScene");
    EXPECT_EQ(SceneManager::getInstance()->currentScene, title) << "the title was built twice";
    EXPECT_EQ(statistics().getTime(), 3725);
}

TEST_F(ClearTest, ItsPicturesAreDecodedWhileTheFadeStillShowsThePlayScene) {
    start();
    SceneManager::getInstance()->sceneWithFade(SceneType::CLEAR);
    wait(0.5);
    player->shoot();
    // currentScene already points to the new scene, while the stage still holds another one as its
    // first child. The check is worthless unless the fade is at this stage.
    ASSERT_NE(engine::stage().scene()->children().front(), SceneManager::getInstance()->currentScene);

    engine::DisplayList coming;
    SceneManager::getInstance()->currentScene->draw(coming, {});
    // Shapes without a texture have nothing to decode. The list must not end up empty, or the loop
    // below would prove nothing.
    std::erase_if(coming, [](const engine::Shape& shape) { return !shape.texture; });
    ASSERT_FALSE(coming.empty());
    for (const engine::Shape& shape : coming)
        EXPECT_TRUE(shape.texture->isPrepared()) << shape.rect.size.width;
}

TEST_F(ClearTest, TheReviewPanelCanTakeItsOtherWording) {
    finishHunt();
    // The scene is the parent of the node found under its name, so it is reached from there to
    // call localize() directly.
    dynamic_cast<ClearScene&>(*node("ClearScene:").parent()).localize();
    EXPECT_TRUE(textOf("ClearScene:review/label").starts_with("你对本游戏满意吗?"));
    // Joins the captions of both buttons, title first, and compares them as one string.
    EXPECT_EQ(textOf("ClearScene:review/title/title") + textOf("ClearScene:review/review/title"), "Boring是");
}

TEST_F(ClearTest, SpinningReelsKeepTouchesFromTheButtonsBelow) {
    finishHunt();
    openReportCard();
    waitForInput();
    // The button lies under the report card. The touch must not reach it, and it stops the first
    // reel instead, which therefore shows the stored time.
    tap("ClearScene:review/title");
    EXPECT_FALSE(isLeaving());
    EXPECT_EQ(textOf("ResultLayer:timeCount"), "1:02:05");
}
