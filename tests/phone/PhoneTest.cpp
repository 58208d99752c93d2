/*
 * Plays the phone's side of the story through taps: the lock screen, the store's password pad, the
 * install, the rewards and a few views that are opened directly. A test starts from a set of flags
 * that stands for earlier progress, opens the phone, and compares newFlags() with the conditions
 * that came since. What the two pads show lives in static fields and not in their layers, so it
 * survives closing and reopening the phone. The waits bracket the moment at which a flag, layer or
 * text changes.
 */
#include "Manager/ProgressManager.h"
#include "engine/ui/Slider.h"
#include "framework/GameScene.h"
#include "phone/CoinInsertLayer.h"
#include "phone/GameMachineLayer.h"
#include "phone/PassCodeDisplay.h"
#include "phone/PineappleStore.h"
#include "phone/StoreInput.h"
#include "platform/NativeLauncher.h"
#include "tests/support/GameTest.h"
#include "tools/replay/Autoplay.h"

using enum ItemType;
using enum ConditionType;

namespace {

const Flags UNLOCKED{used(PHONE), used(PENCIL), PHONE_UNLOCKED};
const Flags INSTALLED = UNLOCKED + Flags{used(REMOTE), STORE_PASSWORD_ENTERED, APP_INSTALLED};

// The presses that lead from each pad's start to its answer.
constexpr auto PASS_CODE = "112334456678899";
// Button 2 is pressed once, 3 twice, 4 three times and 7 four times, which turns Screen! into
// Student: the third button goes from r over a to u. The last t is a fifth letter and needs the
// used remote.
constexpr auto PASSWORD = "2334447777";

constexpr auto PADDLE_ICON = "SmartPhoneLayer:front/icon2";
constexpr auto TRAMPOLINE_ICON = "SmartPhoneLayer:front/icon3";
constexpr auto BESIDE_THE_PAD = "320,860";

class PhoneTest : public GameTest {
protected:
    void openPhone(const Flags& flags) {
        start(flags);
        visit(Wall::FRONT, {"tv", "phone"});
        tapOn("phone");
        ASSERT_EQ(top(), "SmartPhoneLayer");
    }
    // Leaving and entering builds the phone's layer anew, so a pad that was open is gone and a
    // pending reward gets its turn.
    void reopenPhone() {
        back();
        ASSERT_EQ(top(), "Phone");
        tapOn("phone");
    }

    void tapEach(const std::string& parent, const std::string& names) {
        for (const char name : names) tap(parent + name);
    }
    void pressCells(const std::string& cells) { tapEach("PassCodeDisplay:", cells); }
    void pressLetters(const std::string& buttons) { tapEach("StoreInput:front/", buttons); }

    // Asks whether the scene exists, not whether it can be seen; canSee() is for that.
    bool isUp(const std::string& scene) const { return player->find(scene + ":"); }
    std::string textOf(const std::string& target) const { return dynamic_cast<Text&>(node(target)).text(); }
    std::string letters() const {
        std::string word;
        for (int button = 1; button <= StoreInput::BUTTOM_NUM; ++button)
            word += textOf("StoreInput:front/" + numbered(button) + "/title");
        return word;
    }
    /// The lock screen as it is seen: `o` for a ring, `*` for a dot.
    std::string cells() const {
        std::string picture;
        for (int number = 1; number <= 9; ++number) {
            const std::string cell = "PassCodeDisplay:" + numbered(number);
            picture += canSee(cell + "/1") ? 'o' : canSee(cell + "/2") ? '*' : '.';
        }
        return picture;
    }

    /// For the views that nothing in the game opens.
    template <class View>
    View* push() {
        View* view = View::create();
        GameScene::current()->addObjectLayer(view);
        return view;
    }
};

TEST_F(PhoneTest, TheRubbingsPatternUnlocksThePhone) {
    openPhone({used(PHONE), used(PENCIL)});
    EXPECT_EQ(cells(), "ooooooooo");
    tap(PADDLE_ICON);
    EXPECT_EQ(top(), "SmartPhoneLayer");

    pressCells(PASS_CODE);
    // One press turns a ring into a dot and a second clears it. Buttons 2, 5 and 7 are pressed
    // once and the others twice, which leaves dots at just those three.
    EXPECT_EQ(cells(), ".*..*.*..");
    // The right pattern already blocks input although its flag comes a little later, within 0.35
    // s, so the player cannot leave in between.
    back();
    EXPECT_EQ(top(), "SmartPhoneLayer");
    EXPECT_EQ(newFlags(), Flags{});
    wait(0.35);
    EXPECT_EQ(newFlags(), Flags{PHONE_UNLOCKED});
    EXPECT_TRUE(heard("correct.mp3"));

    wait(1.3);
    EXPECT_TRUE(isUp("PassCodeDisplay"));
    wait(0.3);
    EXPECT_FALSE(isUp("PassCodeDisplay"));
    tap(TRAMPOLINE_ICON);
    EXPECT_TRUE(isUp("StoreInput"));
    reopenPhone();
    EXPECT_FALSE(isUp("PassCodeDisplay"));
    EXPECT_FALSE(isUp("StoreInput"));
}

TEST_F(PhoneTest, TheLockScreenKeepsItsPatternButWaitsForTheRubbing) {
    openPhone({used(PHONE), got(PENCIL)});
    pressCells(PASS_CODE);
    wait(1);
    reopenPhone();
    wait(1);
    EXPECT_EQ(cells(), ".*..*.*..");
    EXPECT_EQ(newFlags(), Flags{});

    // With the pattern already right, using up the pencil unlocks the phone with no further press.
    useUp(PENCIL);
    wait(0.1);
    EXPECT_EQ(newFlags(), (Flags{used(PENCIL), PHONE_UNLOCKED}));
}

TEST_F(PhoneTest, TheFifthLettersComeRoundOnlyOnceTheRemoteIsUsed) {
    openPhone(UNLOCKED + Flags{got(REMOTE)});
    tap(TRAMPOLINE_ICON);
    // Each word is what the seven buttons show after one more press on each. Without the remote a
    // button is back at its start after four rounds, with it after five. On the sixth button the
    // fifth letter, k, comes right after the starting n; on the others it comes with the fourth
    // press.
    const auto expectRound = [this](std::initializer_list<const char*> words) {
        for (const char* word : words) {
            pressLetters("1234567");
            EXPECT_EQ(letters(), word);
        }
    };
    // The sixth button holds "n" twice, and starts on the later one.
    expectRound({"Mtabtny", "Iruauez", "Xysdipm", "Screen!"});
    useUp(REMOTE);
    expectRound({"Mtabtky", "Iruaunz", "Xysdiem", "Biqsvpt", "Screen!"});
}

TEST_F(PhoneTest, ThePasswordInstallsTheTrampolineGame) {
    openPhone(UNLOCKED + Flags{used(REMOTE)});
    tap(TRAMPOLINE_ICON);
    EXPECT_EQ(textOf("StoreInput:front/alart/caption"), "Enter the password to open this app");
    pressLetters(PASSWORD);
    EXPECT_EQ(letters(), "Student");
    wait(0.35);
    EXPECT_EQ(newFlags(), Flags{STORE_PASSWORD_ENTERED});
    EXPECT_EQ(textOf("StoreInput:front/alart/label"), StoreInput::START_INSTALL_JP);
    EXPECT_EQ(textOf("StoreInput:front/alart/caption"), "Installation started");

    wait(2.5);
    EXPECT_FALSE(isUp("StoreInput"));
    EXPECT_EQ(newFlags(), Flags{APP_INSTALLED});

    wait(3.15);
    const std::string gauge = "SmartPhoneLayer:front/gauge";
    const int percent = dynamic_cast<engine::LoadingBar&>(node(gauge + "/gauge")).percent();
    EXPECT_TRUE(canSee(gauge));
    EXPECT_NEAR(percent, 50, 1);
    EXPECT_EQ(textOf(gauge + "/%"), std::to_string(percent) + "%");
    // Back is ignored while the install runs, and waitForInput() below lasts until it is done.
    back();
    EXPECT_EQ(top(), "SmartPhoneLayer");

    waitForInput();
    EXPECT_FALSE(canSee(gauge));
    EXPECT_EQ(node(TRAMPOLINE_ICON).color(), Color::WHITE);
    tap(TRAMPOLINE_ICON);
    EXPECT_TRUE(isUp("SecondGameLayer"));
}

TEST_F(PhoneTest, APadDismissedOnTheRightLettersGivesTheBackButtonBack) {
    openPhone(UNLOCKED + Flags{used(REMOTE)});
    tap(TRAMPOLINE_ICON);
    pressLetters(PASSWORD);
    // The pad is closed before its 0.35 s are over, so the flag is not set. The letters stay
    // right, and opening the pad again is enough to set it.
    tap(BESIDE_THE_PAD);
    wait(1);
    EXPECT_FALSE(isUp("StoreInput"));
    EXPECT_EQ(newFlags(), Flags{});

    reopenPhone();
    tap(TRAMPOLINE_ICON);
    wait(0.35);
    EXPECT_EQ(newFlags(), Flags{STORE_PASSWORD_ENTERED});
}

TEST_F(PhoneTest, AnInterruptedInstallIsTakenUpAgain) {
    // The password is entered but the app is not installed, as if the game had been closed in
    // between. Opening the phone sets the flag at once and starts the install again.
    openPhone(INSTALLED - Flags{APP_INSTALLED});
    EXPECT_EQ(newFlags(), Flags{APP_INSTALLED});

    // The icon is still brightening, so it opens the pad, which has nothing left to ask.
    wait(5.7);
    tap(TRAMPOLINE_ICON);
    EXPECT_EQ(letters(), "Student");
    reopenPhone();
    tap(TRAMPOLINE_ICON);
    EXPECT_TRUE(isUp("SecondGameLayer"));
}

TEST_F(PhoneTest, TheInstallDimsTheIconAgainAndCountsFromOne) {
    openPhone(INSTALLED - Flags{APP_INSTALLED});
    // A reload in the first half second finds the app installed, and lights the icon.
    wait(0.3);
    GameScene::current()->loadObjectLayers();
    ASSERT_EQ(node(TRAMPOLINE_ICON).color(), Color::WHITE);
    wait(0.25);
    EXPECT_EQ(node(TRAMPOLINE_ICON).color(), (Color{128, 128, 128}));
    EXPECT_TRUE(node(TRAMPOLINE_ICON).isOpaque()) << "only its colour is dimmed";

    const std::string gauge = "SmartPhoneLayer:front/gauge";
    // At 0.55 s the label is still empty, and this first entry makes the list 97 long: the empty
    // text and 1% to 96%.
    std::vector<std::string> shown{textOf(gauge + "/%")};
    float firstNumberAt = 0;
    // 0.55 is the 0.3 and 0.25 s already waited; the limit of 6 ends the loop if the gauge does
    // not go away.
    for (float time = 0.55f; node(gauge).isVisible() && time < 6;) {
        player->frame();
        time += Player::FRAME;
        if (textOf(gauge + "/%") == shown.back()) continue;
        if (shown.size() == 1) firstNumberAt = time;
        shown.push_back(textOf(gauge + "/%"));
    }
    ASSERT_EQ(shown.size(), 97u);
    EXPECT_EQ(shown[0], "");
    EXPECT_NEAR(firstNumberAt, 1.2, 0.02);
    for (int percent = 1; percent <= 96; ++percent) EXPECT_EQ(shown[percent], std::to_string(percent) + "%");
}

TEST_F(PhoneTest, EachRewardPlaysOnceAndOneAtATime) {
    // Both games are won, but one opening of the phone plays one reward, the paddle's first.
    openPhone(INSTALLED + Flags{PADDLE_GAME_WON, TRAMPOLINE_GAME_WON});
    EXPECT_EQ(newFlags(), Flags{PADDLE_REWARD_SHOWN});
    wait(2.7);
    EXPECT_TRUE(canSee("GameAction2:"));
    EXPECT_FALSE(canSee("GameAction2:obj"));
    EXPECT_FALSE(canSee("StatusBar:"));
    // Pressing back in the middle of the reward must not cut it short: the object is there by 4.2
    // s and the layer gone by 6.6.
    back();
    wait(1.5);
    EXPECT_TRUE(canSee("GameAction2:obj"));
    wait(2.4);
    EXPECT_FALSE(isUp("GameAction2"));
    EXPECT_TRUE(node("StatusBar:").isOpaque());

    reopenPhone();
    EXPECT_EQ(newFlags(), Flags{TRAMPOLINE_REWARD_SHOWN});
    EXPECT_TRUE(isUp("Blind"));
    waitForInput();
    reopenPhone();
    EXPECT_FALSE(isUp("GameAction2") || isUp("Blind"));

    // Once a game is won and its reward shown, its icon no longer opens it, until the whole game
    // is cleared.
    for (const char* icon : {PADDLE_ICON, TRAMPOLINE_ICON}) tap(icon);
    EXPECT_EQ(top(), "SmartPhoneLayer");
}

TEST_F(PhoneTest, TheDumbbellComesOutOnlyOnceTheShutterIsUp) {
    openPhone(UNLOCKED + Flags{PADDLE_GAME_WON});
    const engine::Node& shutterUp = node("GameAction2:obj");
    const engine::Node& housing = node("GameAction2:frame");
    const engine::Node& shutter = node("GameAction2:frame/close");
    const engine::Node& dumbbell = node("GameAction2:item");
    // The closed position is the measure: the shutter has risen fully when its lower edge stands
    // where its top was.
    const engine::Rect shut = shutter.boundsOnCanvas();
    waitUntil("the shutter to rise", [&] { return !shutterUp.isTransparent(); });
    // obj fades in while the shutter moves, so its opacity marks the beginning and the end of the
    // rise. foot holds the lower edge of the frame before, which may only go up.
    for (float foot = shut.origin.y; !shutterUp.isOpaque(); player->frame()) {
        EXPECT_FALSE(canSee("GameAction2:item"));
        EXPECT_TRUE(canSee("GameAction2:frame/close")) << "the shutter fades instead of rising";
        const engine::Rect now = shutter.boundsOnCanvas();
        EXPECT_GE(now.origin.y, foot) << "the shutter came down again";
        EXPECT_NEAR(now.size.height, shut.size.height, 0.5)
            << "the shutter is squashed instead of rising whole";
        EXPECT_LE(paintedArea(housing).top(), shut.top() + 0.5) << "the shutter shows above its lintel";
        foot = now.origin.y;
    }
    EXPECT_NEAR(shutter.boundsOnCanvas().origin.y, shut.top(), 1) << "the shutter is not all the way up";
    EXPECT_LE(paintedArea(housing).size.height, 0.5) << "the shutter still shows once it is up";

    const engine::Vec2 inTheStall = dumbbell.boundsOnCanvas().centre();
    wait(1);
    EXPECT_TRUE(canSee("GameAction2:item"));
    EXPECT_LT(dumbbell.boundsOnCanvas().centre().y, inTheStall.y - 50) << "it has rolled out onto the mat";
}

TEST_F(PhoneTest, TheWholeStrandPlaysFromTheLockScreenToTheRaisedBlind) {
    openPhone({used(PHONE), used(PENCIL), used(REMOTE)});
    pressCells(PASS_CODE);
    wait(2);
    tap(PADDLE_ICON);
    autoplay(*player);
    EXPECT_EQ(newFlags(), (Flags{PHONE_UNLOCKED, PADDLE_GAME_WON, PADDLE_REWARD_SHOWN}));
    wait(6.1);

    tap(TRAMPOLINE_ICON);
    pressLetters(PASSWORD);
    // The pad needs 0.35 + 2.5 s and the gauge nearly 6 more. An earlier tap would find the icon
    // not ready and open the pad.
    wait(10);
    tap(TRAMPOLINE_ICON);
    autoplay(*player);
    EXPECT_EQ(newFlags(),
              (Flags{STORE_PASSWORD_ENTERED, APP_INSTALLED, TRAMPOLINE_GAME_WON, TRAMPOLINE_REWARD_SHOWN}));
    wait(4);
    EXPECT_TRUE(canSee("Blind:front"));
    EXPECT_FALSE(canSee("Blind:front/close"));
    waitForInput();
    back();
    EXPECT_EQ(top(), "Phone");
}

TEST_F(PhoneTest, BothGamesCanBePlayedAgainAfterTheClear) {
    openPhone(clearedGame());
    for (const auto& [icon, game] :
         {std::pair{PADDLE_ICON, "FirstGameLayer"}, {TRAMPOLINE_ICON, "SecondGameLayer"}}) {
        tap(icon);
        EXPECT_TRUE(isUp(game));
        waitForInput();
        back();
        EXPECT_EQ(top(), "SmartPhoneLayer");
    }
    EXPECT_EQ(newFlags(), Flags{});
}

TEST_F(PhoneTest, ANewGameResetsBothPads) {
    start();
    // Both fields are static and outlive the layers, so the reset has to restore them. Starting
    // from the solved values makes a forgotten reset show.
    PassCodeDisplay::currentScale = PassCodeDisplay::CORRECT_SCALE;
    StoreInput::currentPassword = StoreInput::CORRECT_PASSWORDS;
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(PassCodeDisplay::currentScale, PassCodeDisplay::DEFAULT_SCALE);
    EXPECT_EQ(StoreInput::currentPassword, StoreInput::DEFAULT_PASSWORDS);
}

TEST_F(PhoneTest, TheStoreOpensOnlyWhatIsInstalledAndNotYetWon) {
    start(UNLOCKED + Flags{PADDLE_GAME_WON});
    push<PineappleStore>();
    wait(3);
    EXPECT_EQ(newFlags(), Flags{PADDLE_REWARD_SHOWN});
    EXPECT_TRUE(canSee("PineappleStore:front/action_1"));
    waitForInput();

    // The won game stays closed, and the other asks for the password until APP_INSTALLED is
    // complete. The same button then starts it without the store being opened again, so the
    // condition counts as it stands at the tap.
    tap("PineappleStore:front/today/1");
    EXPECT_EQ(top(), "PineappleStore");
    EXPECT_EQ(textOf("PineappleStore:front/today/2/btn/label"), PineappleStore::GET);
    tap("PineappleStore:front/today/2");
    EXPECT_TRUE(isUp("StoreInput"));
    tap(BESIDE_THE_PAD);

    complete(APP_INSTALLED);
    tap("PineappleStore:front/today/2");
    EXPECT_TRUE(isUp("SecondGameLayer"));
}

TEST_F(PhoneTest, TheStoresAlertFollowsOnlyTheLatestLinkAndOnlyWhenAsked) {
    start();
    push<PineappleStore>();
    // Opens an entry's alert, answers it with a tap on target and expects the alert to be hidden
    // within 0.6 s. The alert node stays in the scene, so its visibility is tested and not its
    // existence.
    const auto answer = [this](const std::string& entry, const std::string& target) {
        tap("PineappleStore:front/ranking/" + entry);
        waitForInput();
        EXPECT_TRUE(canSee("PineappleStore:front/message"));
        tap(target);
        wait(0.6);
        EXPECT_FALSE(node("PineappleStore:front/message").isVisible());
    };
    player->activity.calls.clear();
    answer("1", "PineappleStore:front/message/alart/cancel");
    answer("3", BESIDE_THE_PAD);
    answer("2", "PineappleStore:front/message/alart/go");
    ASSERT_EQ(player->activity.calls.size(), 1u);
    EXPECT_NE(player->activity.calls[0].find(NativeLauncher::Url::NIGHT_TRAIN), std::string::npos);

    tapOn("back");
    EXPECT_EQ(top(), "HomeLayer");
}

TEST_F(PhoneTest, TheArcadeSkipsTheEnglishTitlesItHasNoNodesFor) {
    start();
    push<GameMachineLayer>()->localize();
    back();
    EXPECT_EQ(top(), "HomeLayer");
}

TEST_F(PhoneTest, TheLockScreensErrorReddensThePassedRingsAndSaysSo) {
    openPhone({used(PHONE)});
    auto& lock = dynamic_cast<PassCodeDisplay&>(*node("PassCodeDisplay:").parent());
    // As a line drawn through the left column would have left them.
    const std::string passed[] = {"PassCodeDisplay:1", "PassCodeDisplay:4", "PassCodeDisplay:7"};
    for (const std::string& button : passed) {
        // The pattern is counted from the state of the nodes, so setting them by hand is enough
        // for a count of 3.
        dynamic_cast<Widget&>(node(button)).setTouchEnabled(false);
        node(button + "/ring").setOpaque(true);
        node(button + "/bar").setOpaque(true);
        node(button + "/bar").setScale(1);
        node(button + "/bar").setRotation(90);
    }
    ASSERT_EQ(lock.getPatternCount(), 3);

    lock.showErrorMessage();
    EXPECT_EQ(lock.getPatternCount(), 0);
    EXPECT_EQ(textOf("PassCodeDisplay:label"), PassCodeDisplay::ERROR_MESSAGE_JP);
    EXPECT_EQ(textOf("PassCodeDisplay:caption"), PassCodeDisplay::ERROR_MESSAGE.english);
    for (const std::string& button : passed) EXPECT_EQ(node(button + "/ring").color(), Color::RED);

    int blinks = 0;
    bool wasLit = true;
    for (int frame = 0; frame < 57; ++frame) {
        player->frame();
        const bool isLit = node("PassCodeDisplay:label").isOpaque();
        // Counts the steps from lit to unlit, so a blink that lasts several frames counts once.
        blinks += wasLit && !isLit;
        wasLit = isLit;
    }
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(node(passed[0] + "/ring").color(), Color::RED);

    wait(0.1);
    EXPECT_EQ(textOf("PassCodeDisplay:label"), PassCodeDisplay::DEFAULT_MESSAGE_JP);
    EXPECT_EQ(textOf("PassCodeDisplay:caption"), "Please unlock");
    // The message is back before the rings are; input stays blocked while they fade.
    EXPECT_LT(node(passed[0] + "/ring").opacity(), OPAQUE) << "fading";
    EXPECT_TRUE(isInputBlocked());

    wait(0.6);
    EXPECT_FALSE(isInputBlocked());
    for (const std::string& button : passed) {
        EXPECT_EQ(node(button + "/ring").color(), (Color{0, 161, 255, TRANSPARENT}));
        EXPECT_TRUE(node(button + "/bar").isOpaque());
        EXPECT_EQ(node(button + "/bar").rotation(), 0);
        // At rest a bar is opaque but shrunk to a hundredth, so it is hidden by its scale and not
        // by its opacity.
        EXPECT_FLOAT_EQ(node(button + "/bar").scale().x, 0.01f);
    }
    EXPECT_EQ(cells(), "ooooooooo");
    tap(passed[0]);
    EXPECT_EQ(cells(), "*oooooooo");
}

TEST_F(PhoneTest, TheCoinSlotGrowsToFillTheViewAndLeavesASecondAfterClosing) {
    start();
    push<CoinInsertLayer>()->close();
    // The slot fills the view by 0.9 s, and the layer has gone by 1.1 s.
    wait(0.9);
    EXPECT_EQ(node("CoinInsertLayer:front").boundsInParent(), (Rect{{}, VIEW}));
    wait(0.2);
    EXPECT_EQ(top(), "HomeLayer");
}

TEST(PassCodeDisplayTest, AnglesRunClockwiseFromTheLeft) {
    // The angle is that of the first point seen from the second, with y pointing upwards: 0, 1
    // lies above the origin and gives 90.
    for (const auto& [to, degrees] : {std::pair{Vec2{-1, 0}, 0}, {{0, 1}, 90}, {{1, 0}, 180}, {{0, -1}, 270}})
        EXPECT_NEAR(PassCodeDisplay::getAngle(to, {}), degrees, 0.001);
}

}  // namespace
