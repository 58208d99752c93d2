/*
 * Plays through the in-game menu and what opens from it: hints, settings, the memo pad, the
 * privacy page, the tutorial, and the ways back to the title or to a new game. Tests start the
 * game with chosen progress flags, open the menu, tap by node path or canvas point, then compare
 * the node tree, the recorded links, sounds and platform calls, and the saved files. Fades are
 * central, since taps made while one runs must be ignored; hence the many waits just over a
 * second, and the quick double taps where the second has to be lost.
 */
#include <algorithm>
#include <map>

#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/Verbs.h"
#include "data/Hint.h"
#include "framework/GameScene.h"
#include "platform/NativeLauncher.h"
#include "platform/QirYSZC.h"
#include "rooms/ringroom/Kangaroo.h"
#include "screens/MenuLayer.h"
#include "screens/TutorialLayer.h"
#include "tests/support/GameTest.h"

namespace {

using enum ItemType;
using enum ConditionType;
using Url = NativeLauncher::Url;

constexpr auto MENU_BUTTON = "ItemListLayer:itemList/menu";
constexpr auto HINT_TEXT = "HintViewLayer:hintTexture/hintText";
// These two are tapped as canvas points rather than by node path, so they have to be changed if
// the layout moves.
constexpr auto PRIVACY_ITEM = "320,318", PRIVACY_CLOSE = "580,1076";

class MenuTest : public GameTest {
protected:
    void openMenu() {
        tap(MENU_BUTTON);
        waitForInput();
    }

    void closeMenu() {
        tap("MenuLayer:close");
        waitForInput();
    }

    /// Taps a button of the menu, and waits until what it opens is in full sight.
    void choose(const std::string& button) {
        tap("MenuLayer:" + button);
        wait(1.1);
    }

    // Needs the menu open and leaves it open, as the hint card is closed again before returning.
    // Every call adds to the stored hint count.
    std::string readHint() {
        choose("hint");
        EXPECT_TRUE(canSee(HINT_TEXT));
        const std::string text = textOf(HINT_TEXT);
        tap("HintViewLayer:hintTexture/close");
        wait(1.1);
        return text;
    }

    // The frames in between make the game handle the press and the move one after the other
    // instead of within one frame.
    void drag(Vec2 from, Vec2 to) {
        player->down(from);
        player->frame();
        player->move(to);
        player->frame();
        player->up();
    }

    /// Grips the knob by its right-hand edge, which at 100 % lies beyond the slider.
    void slide(const std::string& name, int percent) {
        const Rect track = node("SettingLayer:" + name).boundsOnCanvas();
        drag(player->point("SettingLayer:" + name + "/knob") + Vec2{25, 0},
             {track.origin.x + track.size.width * percent / 100, track.centre().y});
    }

    /// Opens the menu over the kangaroos' one-sided bout, which ends by itself 5 s after it began.
    void openMenuOverTheBout() {
        start({used(KEY), PIANO_DOOR_UNLOCKED, PADDLE_GAME_WON, used(HAMMER)});
        visit(Wall::BACK, {"door1", "open", "open", "ring"});
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_EQ(top(), "Kangaroo");
        wait(3);
        openMenu();
    }

    std::string textOf(const std::string& target) const { return dynamic_cast<Text&>(node(target)).text(); }
    // Asks the game for the row's text, so that the tests name hints by row and do not repeat
    // their wording.
    static std::string hintRow(int id) { return Hint::createWithId(std::to_string(id))->getHintText(); }
    static bool isMenuOpen() { return GameManager::getInstance()->isMenuLayer(); }
    static DataManager& stored() { return *DataManager::getInstance(); }
};

TEST_F(MenuTest, ShieldsTheGameFromTheStartOfItsFadeInToTheEndOfItsFadeOut) {
    start();
    tap(MENU_BUTTON);
    // Tapped while the menu is still fading in, so this must do nothing: the menu is still open
    // 1.1 s later.
    tap("MenuLayer:close");
    wait(1.1);
    ASSERT_TRUE(isMenuOpen());

    // Taps on the game beneath the open menu must not reach it, nor add to its touch count.
    const int touches = GameScene::current()->touchCount;
    tap("GameScene:footer/right");
    tap(MENU_BUTTON);
    EXPECT_EQ(GameScene::current()->touchCount, touches);

    // The close button works even while isTouch is set. The tap on the hint button then falls into
    // the fade-out and must open nothing.
    GameManager::isTouch = true;
    tap("MenuLayer:close");
    GameManager::isTouch = false;
    tap("MenuLayer:hint");
    wait(0.6);
    EXPECT_FALSE(player->find("MenuLayer:close"));
    EXPECT_FALSE(player->find(HINT_TEXT));
    // Just one advertisement for the whole visit, so the ignored first tap on close must not have
    // asked for one.
    EXPECT_EQ(std::ranges::count(player->activity.calls, "showIntersAd()"), 1);

    EXPECT_TRUE(canSee("HomeLayer:front"));
    tapOn("board");
    EXPECT_NE(top(), "HomeLayer");
}

TEST_F(MenuTest, LinksOpenAndTheUnseenOnesLieClearOfEveryControl) {
    start();
    openMenu();
    for (const char* button : {"otherApp", "review", "share", "aboutAs", "help", "line", "banner"})
        choose(button);
    // Seven buttons are tapped, but only these four links may open, in this order.
    EXPECT_EQ(player->device.links,
              (std::vector<std::string>{Url::ABOUT_AS, Url::LIGHTHOUSE, Url::TWITTER, Url::ABOUT_AS}));
    EXPECT_FALSE(canSee("MenuLayer:help"));

    for (const char* unseen : {"MenuLayer:share", "MenuLayer:aboutAs"}) {
        EXPECT_FALSE(canSee(unseen));
        // A button that is not seen still has an area that takes taps, so it must not overlap the
        // game's own controls.
        const Rect area = node(unseen).boundsOnCanvas();
        for (const char* control : {"GameScene:header", "GameScene:layer", "GameScene:footer/left",
                                    "GameScene:footer/right", "GameScene:footer/back"})
            EXPECT_TRUE(area.intersected(node(control).boundsOnCanvas()).empty()) << unseen << control;
    }
}

TEST_F(MenuTest, TheMemoPadOpensOverTheMenuAndLeavesItOpen) {
    start();
    openMenu();
    choose("memo");
    EXPECT_TRUE(canSee("MemoLayer:back"));
    tap("MemoLayer:obj/close");
    waitForInput();
    ASSERT_TRUE(isMenuOpen());
    closeMenu();
    EXPECT_FALSE(isMenuOpen());
}

TEST_F(MenuTest, AHintNamesTheNextStepAndALockIsNudgedBeforeItIsTold) {
    start({used(CUTTER), used(INK)});
    openMenu();
    // The first reading moves on from 3004 to 3005, which then repeats until the player makes
    // progress.
    for (const int row : {3004, 3005, 3005}) EXPECT_EQ(readHint(), hintRow(row));
    EXPECT_NE(read("Hint.csv").find("2039|3004,isComplate|isOpen,1"), std::string::npos);

    complete(TALL_LOCKER_SOLVED);
    EXPECT_EQ(readHint(), hintRow(3006));
    // Repeated readings count too: three above and one after the locker make 4.
    EXPECT_EQ(stored().getHintCount(), 4);
}

TEST_F(MenuTest, EveryHintFitsBetweenTheCardsHeadingAndItsEdges) {
    constexpr Rect PAPER = Rect::between({66, 300}, {574, 660});
    start();
    openMenu();
    choose("hint");
    Text& label = dynamic_cast<Text&>(node(HINT_TEXT));
    // One label is reused for every text in the table. Its lower left and upper right corners are
    // enough to prove that the whole box lies on the paper.
    for (const std::string& text : CsvManager::getInstance()->getCsvData(Hint::TABLE)->getValues("text")) {
        label.setText(text);
        const Rect box = label.boundsOnCanvas();
        EXPECT_TRUE(PAPER.contains(box.origin) && PAPER.contains({box.right(), box.top()})) << text;
    }
}

TEST_F(MenuTest, StackedHintsEachNeedTheirOwnCloseAndHideTheMenuMeanwhile) {
    start();
    openMenu();
    choose("hint");
    // With the card open, the menu's buttons must be dead: the menu stays, no link opens and no
    // second hint is counted.
    for (const char* button : {"close", "back", "share", "hint"}) choose(button);
    EXPECT_TRUE(isMenuOpen());
    EXPECT_TRUE(player->device.links.empty());

    ProgressManager::getInstance()->provideIncentive();
    wait(1.1);
    // Both taps come in quick succession, and the second must not pass through to the card
    // beneath, which is still there after the wait.
    tap("HintViewLayer:hintTexture/close");
    tap("HintViewLayer:hintTexture/close");
    wait(1.1);
    ASSERT_TRUE(canSee(HINT_TEXT));
    tap("HintViewLayer:hintTexture/close");
    wait(1.1);
    EXPECT_FALSE(player->find(HINT_TEXT));
    EXPECT_EQ(stored().getHintCount(), 2);
}

TEST_F(MenuTest, TheMusicFollowsItsSliderAtOnceAndBothVolumesAreStoredOnClosing) {
    start();
    openMenu();
    choose("setting");
    // The finger goes past the left end, and the volume stops at 0 instead of turning negative.
    slide("bgm", -20);
    EXPECT_EQ(player->sound.musicVolume, 0);
    slide("bgm", 47);
    slide("se", 65);
    EXPECT_EQ(textOf("SettingLayer:bgm/label"), "40 %");
    EXPECT_FLOAT_EQ(player->sound.musicVolume, SoundManager::BGM_GAME_VOLUME * 0.4f);
    // The slider for effects has moved, but its stored volume is still 100 because storing waits
    // for the closing.
    EXPECT_EQ(stored().getSeVolume(), 100);

    tap("SettingLayer:close");
    EXPECT_TRUE(heard(Sound::NO_BTN));
    EXPECT_FLOAT_EQ(player->sound.effectsVolume, 0.8f * 0.6f);
    // The settings are already fading out, so a second tap must stay silent.
    tap("SettingLayer:close");
    EXPECT_FALSE(heard(Sound::NO_BTN));
    wait(1.1);
    EXPECT_FALSE(player->find("SettingLayer:close"));
    EXPECT_NE(read("settings.json").find("\"bgm\": 40"), std::string::npos);

    choose("setting");
    EXPECT_EQ(textOf("SettingLayer:bgm/label"), "40 %");
    EXPECT_EQ(textOf("SettingLayer:se/label"), "60 %");
}

TEST_F(MenuTest, ThePrivacyPageIsWhiteOnBlackOverTheWholeScreenAndCoversTheMenu) {
    start();
    openMenu();
    tap(PRIVACY_ITEM);
    // The page is reached by position: the last child added to the menu's layer, and the first
    // child within it. Anything added to the layer after the page would break this lookup.
    const Node* page = node("MenuLayer:close").parent()->parent()->children().back()->children().front();
    EXPECT_EQ(page->boundsOnCanvas(), (Rect{{0, 0}, CANVAS}));
    const auto* text = dynamic_cast<const engine::Text*>(page->findByTag(99));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->font().size, 28);
    EXPECT_EQ(text->position(), (Vec2{CANVAS.width / 2, CANVAS.height}));
    EXPECT_EQ(text->boundsOnCanvas().top(), CANVAS.height) << "it hangs from the top edge";
    EXPECT_EQ(text->boundsOnCanvas().centre().x, CANVAS.width / 2);
    for (const char* words : {"隐私政策", "Privacy Policy"})
        EXPECT_NE(text->text().find(words), std::string::npos);

    // Nothing of the menu shows through: beside the close button there are only black, white and the
    // greys of the letters' edges.
    const engine::Bitmap canvas = player->shoot();
    const Rect close{player->point(PRIVACY_CLOSE) - Vec2{50, 50}, {100, 100}};
    std::map<uint32_t, int> colours;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            // Adding 0.5 tests the centre of a pixel, so none on the button's border is counted
            // twice or missed.
            if (!close.contains({x + 0.5f, y + 0.5f}))
                ++colours[canvas.pixels[(canvas.height - 1 - y) * canvas.width + x]];
        }
    }
    const auto isGrey = [](const auto& colour) {
        const uint32_t rgb = colour.first & 0xFFFFFF;
        // Multiplying the lowest byte by 0x010101 repeats it in all three channels, so only greys
        // match: 0x7F gives 0x7F7F7F. Black and white pass as well, and alpha was masked off
        // before.
        return rgb == (rgb & 0xFF) * 0x010101;
    };
    EXPECT_TRUE(std::ranges::all_of(colours, isGrey));
    // Indexing the map with an absent colour gives 0, so a missing black or white fails the
    // comparison.
    EXPECT_GT(colours[0xFF000000], canvas.width * canvas.height / 2);
    EXPECT_GT(colours[0xFFFFFFFF], 1000);
}

TEST_F(MenuTest, ThePrivacyPageScrollsBetweenItsEndsAndOnlyItsOwnButtonClosesIt) {
    start();
    openMenu();
    tap(PRIVACY_ITEM);
    const Node* page = node("MenuLayer:close").parent()->parent()->children().back()->children().front();
    // A weak reference turns false once the page is destroyed, which is how its closing is noticed
    // below.
    const Weak<Node> text = page->findByTag(99);
    ASSERT_TRUE(text);

    // The text already hangs from the top edge, so dragging it down must not move it.
    drag({320, 900}, {320, 100});
    EXPECT_EQ(text->boundsOnCanvas().top(), CANVAS.height);
    // The finger moves by (-220, 200), but only the 200 upwards reach the text; its x stays at
    // 320.
    drag({320, 100}, {100, 300});
    EXPECT_EQ(text->position(), (Vec2{320, CANVAS.height + 200}));
    // Four drags of 900 units are meant to overshoot. The text stops with its lower edge at y =
    // 300, and the drags back stop at the starting position.
    for (int i = 0; i < 4; ++i) drag({320, 100}, {320, 1000});
    EXPECT_EQ(text->boundsOnCanvas().origin.y, 300);
    for (int i = 0; i < 4; ++i) drag({320, 1000}, {320, 100});
    EXPECT_EQ(text->position(), (Vec2{320, CANVAS.height}));

    // This taps the menu's close button beneath the page, which must not react, so the text has to
    // survive.
    choose("close");
    ASSERT_TRUE(text);
    tap(PRIVACY_CLOSE);
    wait(0.1);
    EXPECT_FALSE(text);
    closeMenu();
    EXPECT_FALSE(isMenuOpen());
}

TEST(QirYSZCTest, ASpritesBoxIsCutToWholeUnits) {
    engine::Sprite sprite;
    sprite.setSize({11, 21});
    sprite.setPosition({100, 200});
    // The height 21 * 0.5 = 10.5 is cut to 10. The origin is whole as well, 5 units left of and
    // below the sprite's position.
    EXPECT_EQ(QirYSZC::GetSpriteRect(&sprite, 1, 0.5), (Rect{{95, 195}, {11, 10}}));
}

TEST_F(MenuTest, AWatchedVideoIsWorthExactlyOneHint) {
    // Stands in for the device and answers true to every call, so the video counts as watched.
    struct VideoIsOver final : engine::Host {
        bool call(const Method&, const std::vector<Argument>&) override { return true; }
    } host;
    start();
    openMenu();
    player->activity.relay = &host;
    dynamic_cast<MenuLayer&>(*node("MenuLayer:").parent()).showFrameLayer();
    play("wait 1.1 \n tap FrameLayer:frame/Yes \n wait 2");
    // The host lives on this test's stack and the player outlives it, so the pointer has to be
    // cleared first.
    player->activity.relay = nullptr;
    EXPECT_TRUE(canSee(HINT_TEXT));
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 1);
}

TEST_F(MenuTest, TheTutorialCanFollowTheMenuInEnglishAndEndWithAMessage) {
    start();
    openMenu();
    dynamic_cast<MenuLayer&>(*node("MenuLayer:").parent()).showTutorialLayer();
    wait(0.6);
    EXPECT_FALSE(player->find("MenuLayer:"));

    auto& tutorial = dynamic_cast<TutorialLayer&>(*node("TutorialLayer:").parent());
    tutorial.localize();
    EXPECT_EQ(dynamic_cast<Widget&>(node("TutorialLayer:hint")).image(), "tutorial_4-1.png");
    tutorial.showFrameLayer();
    play("wait 1.1 \n tap FrameLayer:frame/Yes \n wait 1.2");
    EXPECT_FALSE(player->find("TutorialLayer:") || isInputBlocked());
}

TEST_F(MenuTest, BackToTheTitleKeepsTheGameWhileAViewPlaysOn) {
    openMenuOverTheBout();
    wait(1);
    tap("MenuLayer:back");
    // 3 s, 1 s and 2.1 s add up to more than the bout's 5 s, so the bout's end has come due by the
    // time of the checks.
    wait(2.1);
    EXPECT_EQ(top(), "TitleScene");
    EXPECT_EQ(player->sound.music, "");
    EXPECT_FALSE(isMenuOpen());
    EXPECT_TRUE(isUsed(HAMMER));

    enterClassroom();
    tapOn("board");
    EXPECT_NE(top(), "HomeLayer");
}

TEST_F(MenuTest, ANewGameIsAskedForAndThenBeginsAtTheTutorial) {
    start({got(CUTTER), TALL_LOCKER_SOLVED});
    tapOn("board");
    openMenu();
    // Leaves an opened hint and a hint count behind, so that the checks after the restart have
    // something to find.
    readHint();
    choose("retry");
    EXPECT_TRUE(canSee("FrameLayer:frame/english"));
    EXPECT_TRUE(play("show FrameLayer:frame/english")
                    .ends_with("text=Your progress so far will be deleted.\\nAre you sure?\n"));
    tap("FrameLayer:frame/No");
    wait(1.1);
    EXPECT_TRUE(isGot(CUTTER));
    // Proves that touches were counted, without which the zero expected after the restart would
    // mean nothing.
    EXPECT_GT(GameScene::current()->touchCount, 0);

    choose("retry");
    tap("FrameLayer:frame/Yes");
    wait(2.1);
    EXPECT_EQ(top(), "TitleScene");
    EXPECT_EQ(player->sound.music, "");
    EXPECT_EQ(readFlags(folder), Flags{});
    EXPECT_EQ(read("Hint.csv").find(",1\n"), std::string::npos);
    // Time and touches start again from 0, but the hint count keeps the 1 from the reading above.
    EXPECT_EQ(std::tuple(stored().getTime(), stored().getTouchCount(), stored().getHintCount()),
              std::tuple(0, 0, 1));

    enterClassroom();
    EXPECT_TRUE(GameManager::getInstance()->isTutorialLayer());
}

TEST_F(MenuTest, NoStepOfTheOldGameReachesTheNewOneDuringTheFade) {
    openMenuOverTheBout();
    choose("retry");
    // This step is due 1 s from now, and the restart is confirmed after about 0.2 s, so it falls
    // into the fade. If it still ran, its flag would be saved into the new game.
    GameScene::current()->topView()->run(after(1, [] { complete(CAT_LURED); }));
    wait(0.2);
    tap("FrameLayer:frame/Yes");
    wait(2.1);
    EXPECT_EQ(top(), "TitleScene");
    EXPECT_FALSE(Kangaroo::flg);
    EXPECT_EQ(readFlags(folder), Flags{});
}

}  // namespace
