/*
 * Opens screens directly, by changing the scene or laying a layer over the classroom, and checks
 * their timing, taps and results. Scene tests use changeTo() and watch the scene type; layer tests
 * use layOverClassroom() and work with the object it returns. Most waits sit just before and just
 * after a delay, to pin down when something happens.
 */
#include "Common/IndicatorLayer.h"
#include "Common/KeyBoardLayer.h"
#include "Common/LineAt.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "platform/GameAdLayer.h"
#include "platform/NativeLauncher.h"
#include "tests/support/GameTest.h"

namespace {

using Url = NativeLauncher::Url;
using Links = std::vector<std::string>;

/// Nothing in the game opens these screens, so the tests do.
class SideScreens : public GameTest {
protected:
    void changeTo(SceneType type) {
        launch();
        wait(1);
        SceneManager::getInstance()->sceneWithFade(type, 0.1f);
    }
    static SceneType sceneType() { return SceneManager::getInstance()->getSceneType(); }

    // Works for any layer type with a static create(). The classroom has to be running first,
    // because the layer is added to the current scene.
    template <class Layer>
    Layer* layOverClassroom() {
        start();
        Layer* layer = Layer::create();
        SceneManager::getInstance()->addToScene(layer, 100);
        return layer;
    }
};

TEST_F(SideScreens, TheSplashLeadsToTheTitleAfterThreeSecondsWhateverIsTapped) {
    changeTo(SceneType::SPLASH);
    wait(1);
    // A tap must not shorten the splash: at about 2.8 s it is still up, and 0.5 s later the title
    // has taken over.
    tap("SplashScene:splash");
    wait(1.8);
    EXPECT_TRUE(node("SplashScene:splash").isOpaque());
    EXPECT_EQ(sceneType(), SceneType::SPLASH);
    wait(0.5);
    EXPECT_EQ(sceneType(), SceneType::TITLE);
}

TEST_F(SideScreens, TheCreditsTakeATapOnTheirTextAfterThreeSeconds) {
    changeTo(SceneType::CREDIT);
    wait(2.8);
    tap("CreditScene:sentence");
    wait(0.5);
    // By now taps are accepted, but this one misses the sentence and must not leave the screen.
    tap("320,40");
    EXPECT_EQ(sceneType(), SceneType::CREDIT);

    tap("CreditScene:sentence");
    EXPECT_EQ(sceneType(), SceneType::TITLE);
    // The scene type changes at once while the old screen is still fading, so a second tap has to
    // be harmless.
    tap("CreditScene:sentence");
    wait(2.2);
    EXPECT_EQ(top(), "TitleScene");
}

TEST_F(SideScreens, TheKeypadForgetsOnlyAWrongPasscodeThatIsComplete) {
    // '<' presses the back key. The input carries over between cases, so the second one first
    // deletes the four digits kept by the first. Its seventh digit is refused, since six are the
    // limit.
    const struct {
        std::string keys, typed, kept;
    } CASES[] = {
        {"<0157", "0157", "0157"},
        {"<<<<1234567", "123456", ""},
        {"93827<64", "938264", "938264"},
    };
    auto* keypad = layOverClassroom<KeyBoardLayer>();
    for (const auto& [keys, typed, kept] : CASES) {
        SCOPED_TRACE(keys);
        keypad->show();
        wait(0.3);
        EXPECT_NEAR(node("KeyBoardLayer:key").boundsOnCanvas().origin.y, 0, 0.01);
        for (const char key : keys) tap("KeyBoardLayer:key/" + (key == '<' ? "back" : std::string{key}));

        tap("KeyBoardLayer:key/ok");
        wait(0.9);
        EXPECT_FALSE(keypad->isVisible());
        EXPECT_EQ(keypad->getInput(), typed);
        // A complete wrong code is cleared only after the keypad has gone: it is still there at
        // 0.9 s and gone 0.2 s later.
        wait(0.2);
        EXPECT_EQ(keypad->getInput(), kept);
    }
}

TEST_F(SideScreens, AKeyDarkensWhileHeldAndTypesNothingIfTheFingerSlidesOff) {
    auto* keypad = layOverClassroom<KeyBoardLayer>();
    keypad->show();
    play("wait 0.3\ndown KeyBoardLayer:key/5\nwait 0.2");
    // A held key is shaded at 51 of 255, a fifth. The shade goes once the finger has slid off and
    // lifted.
    EXPECT_EQ(node("KeyBoardLayer:key/5/black").opacity(), 51);
    play("move 320,900\nup");
    EXPECT_TRUE(node("KeyBoardLayer:key/5/black").isTransparent());
    EXPECT_EQ(keypad->getInput(), "");

    // The second tap arrives while the keypad is already leaving and must not disturb its
    // position.
    play("tap KeyBoardLayer:close\ntap KeyBoardLayer:close\nwait 0.3");
    EXPECT_FALSE(keypad->isVisible());
    EXPECT_NEAR(node("KeyBoardLayer:key").position().y, 0, 0.01);
}

TEST_F(SideScreens, TheIndicatorKeepsThePlayerOutUntilItStops) {
    auto* indicator = layOverClassroom<IndicatorLayer>();
    indicator->startAnimation();
    wait(0.6);
    tapOn("board");
    // 204 is 80 % of 255. The layer blocks the tap on the board, which works again after the
    // fade-out.
    EXPECT_EQ(indicator->opacity(), 204);
    EXPECT_EQ(top(), "HomeLayer");

    indicator->stopAnimation();
    wait(0.6);
    tapOn("board");
    EXPECT_TRUE(indicator->isTransparent());
    EXPECT_EQ(top(), "BlackBoardView");
}

TEST_F(SideScreens, TheInvitationStaysOverItsLinkAndGoesWhenClosed) {
    start();
    LineAt::create()->show();
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    waitForInput();
    tap("LineAt:frame/image");
    // Following the link leaves the invitation open; only its close button removes it.
    EXPECT_EQ(player->device.links, Links{Url::MESSAGING});

    tap("LineAt:frame/close");
    waitForInput();
    EXPECT_EQ(player->find("LineAt:frame"), nullptr);
}

TEST_F(SideScreens, EachAdvertisedTitleOpensItsOwnPage) {
    layOverClassroom<GameAdLayer>();
    wait(0.6);
    // Tapping out of numerical order shows that each page belongs to its title and not to the
    // order of the taps.
    for (const char* title : {"2", "0", "3", "1"}) tap(std::string("GameAdLayer:display/title") + title);
    EXPECT_EQ(player->device.links, (Links{Url::ORCHARD, Url::POST_OFFICE, Url::ATTIC, Url::TEA_HOUSE}));
    EXPECT_TRUE(canSee("GameAdLayer:display"));
}

}  // namespace
