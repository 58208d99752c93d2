/*
 * Plays the whole game on simulated devices and checks what its managers do together: saved
 * progress, blocked touches, music, scene changes, notifications and videos. A test launches or
 * starts the game, calls a manager, lets game time pass with wait(), and then looks at the
 * simulated sound, screen, activity or save folder. Many waits stop just before a moment and then
 * step just past it, so changing a duration in the game means changing the waits that lead up to
 * it.
 */
#include <algorithm>
#include <thread>

#include "Manager/AdManager.h"
#include "Manager/Animator.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TextureManager.h"
#include "Manager/TimeManager.h"
#include "data/Hint.h"
#include "engine/resources/Files.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Stage.h"
#include "framework/GameScene.h"
#include "platform/NativeLauncher.h"
#include "tests/support/GameTest.h"

using enum ItemType;
using enum ConditionType;

// Asks the running game from outside, by a touch, a pixel or a recorded call, so a test need not
// know how a manager keeps its state.
class ManagersTest : public GameTest {
protected:
    // Makes a real touch and sees whether the scene counted it. A touch that gets through
    // therefore raises the count for good.
    bool touchesGetThrough() {
        const int before = GameScene::current()->touchCount;
        play("down 5,930\nup");
        return GameScene::current()->touchCount > before;
    }
    Color colourAtCentre() {
        const engine::Bitmap canvas = player->shoot();
        // Pixels lie row by row, with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
        // The narrowing drops whatever lies above.
        const uint32_t pixel = canvas.pixels[canvas.height / 2 * canvas.width + canvas.width / 2];
        return {uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)};
    }
    bool called(const std::string& call) const {
        return std::ranges::count(player->activity.calls, call) > 0;
    }
};

TEST_F(ManagersTest, TheGameStartsOnDamagedTablesAndKeepsWhatIsIntact) {
    // This table breaks off within an id, the next lacks rows and the third is empty, which makes
    // three complaints. The one flag set in each of the first two must survive.
    write("Item.csv", "id,isGet,isUse\n1001,0,0\n1002,1,0\n10");
    write("Condition.csv", "id,isComplate\n2001,1\n");
    write("Hint.csv", "");
    write("settings.json", R"({"initialSetting": 1, "bgm": 900, "se": -5})");
    launch();
    enterClassroom();

    EXPECT_EQ(takeComplaints("is damaged"), 3);
    EXPECT_EQ(readFlags(folder), (Flags{got(BROOM), TUTORIAL_SEEN}));
    EXPECT_TRUE(canSee("item:1002"));
    // The volumes are out of range on both sides: 900 must not lift the music above 0.25, and -5
    // must come out as 0.
    EXPECT_FLOAT_EQ(player->sound.musicVolume, 0.25);
    EXPECT_EQ(DataManager::getInstance()->getSeVolume(), 0);
}

TEST_F(ManagersTest, TheBonusResetLeavesTheMainGameAlone) {
    // The flags added to the cleared game are just those that the reset has to take away again.
    start(clearedGame() +
          Flags{used(SECOND_SCORE), got(SECOND_REMOTE), used(PENGUIN), BONUS_TALL_LOCKER_SOLVED, DOG_LURED});
    ProgressManager::getInstance()->resetGingerBread();
    EXPECT_EQ(readFlags(folder), clearedGame());
}

TEST_F(ManagersTest, ANewGameKeepsOnlyTheHintCountAndTheVolumes) {
    start(clearedGame());
    DataManager* data = DataManager::getInstance();
    data->saveTime(5);
    data->saveHintCount(3);
    // A volume of 0 is a setting like any other, and must not be taken for a missing one.
    data->saveBgmVolume(0);
    ProgressManager::getInstance()->resetAllData();
    EXPECT_EQ(readFlags(folder), Flags{});
    EXPECT_EQ(std::tuple(data->getTime(), data->getHintCount(), data->getBgmVolume()), std::tuple(0, 3, 0));
}

TEST_F(ManagersTest, TheSharedBlockEndsWithItsFirstEndAndAnOwnBlockOnlyWithItsTime) {
    start();
    ignoreInput(2);
    wait(1);
    // Asked for at 1 s, this block ends at 1.5 s, before the first one's 2 s. As both share one
    // block, touches pass from 1.5 s on.
    ignoreInput(0.5);
    wait(0.4);
    EXPECT_FALSE(touchesGetThrough());
    wait(0.1);
    EXPECT_TRUE(touchesGetThrough());

    blockTouches(3);
    // Lifts the shared block only, so the block of 3 s must run its full time.
    resumeInput();
    wait(2.9);
    EXPECT_FALSE(touchesGetThrough());
    wait(0.1);
    EXPECT_TRUE(touchesGetThrough());
}

TEST_F(ManagersTest, ABlockIsForgottenWithItsScene) {
    start();
    // Without a duration nothing would end this block but the change of scene.
    ignoreInput();
    SceneManager::getInstance()->sceneWithFade(SceneType::TITLE);
    ItemManager::getInstance()->addItem(KEY);  // as a view's timed step might, with no bar to go to
    enterClassroom();
    EXPECT_TRUE(touchesGetThrough());
    // Blocking must work again in the new scene, which it would not if the old block had left a
    // count or flag behind.
    ignoreInput();
    EXPECT_FALSE(touchesGetThrough());
}

TEST_F(ManagersTest, MusicFadesInTenStepsAndChangesAfterASecond) {
    start();
    const engine::SimulatedSound& sound = player->sound;
    SoundManager* manager = SoundManager::getInstance();
    manager->play(Sound::BGM_MINI_GAME_1, 1);
    EXPECT_EQ(std::tuple(sound.music, sound.loops, sound.musicVolume),
              std::tuple("bgm_game.mp3", true, 0.25f));

    manager->stopMusic(5);
    // Ten steps over 5 s lie 0.5 s apart. After 4.4 s nine are done, which leaves a tenth of 0.25,
    // and the last comes at 4.5 s.
    wait(4.4);
    EXPECT_NEAR(sound.musicVolume, 0.025, 1e-4);
    wait(0.1);
    EXPECT_FALSE(sound.isMusicPlaying());

    DataManager::getInstance()->saveBgmVolume(50);
    // The volume asked for is scaled by the player's setting: 0.8 * 50 / 100 = 0.4.
    manager->changeBackGroundMusic(Sound::BGM_STAGE_CLEAR, 0.8);
    wait(1);
    EXPECT_EQ(std::tuple(sound.music, sound.loops, sound.musicVolume),
              std::tuple("stageclear.mp3", false, 0.4f));

    manager->stopMusic();
    manager->stopMusic();
    wait(1);
    EXPECT_EQ(sound.musicVolume, 0) << "two fades at once would go below silence";
}

TEST_F(ManagersTest, OfTwoChangesOfMusicTheLaterWinsHoweverSoonItComes) {
    start();
    // The second change comes at once, early, halfway and just as the first one's second is over.
    // The wait of 1.1 s then outlasts the later change.
    for (const float gap : {0.f, 0.05f, 0.5f, 1.f}) {
        SoundManager::getInstance()->changeBackGroundMusic(Sound::BGM_MINI_GAME_1, 1);
        wait(gap);
        SoundManager::getInstance()->changeBackGroundMusic(Sound::BGM_GAME, 0.25);
        wait(1.1);
        EXPECT_EQ(std::tuple(player->sound.music, player->sound.musicVolume),
                  std::tuple("bgm_game.mp3", 0.25f))
            << gap;
    }
}

TEST_F(ManagersTest, AHintResumesPausedMusic) {
    start();
    SoundManager::getInstance()->pauseMusic();
    EXPECT_FALSE(player->sound.isMusicPlaying());
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_TRUE(player->sound.isMusicPlaying());
}

TEST_F(ManagersTest, AnIrisThatPausesStaysShutForItsTimeAndASecondMore) {
    start();
    Animator::getInstance()->clipping(true, true, 0.5, GameScene::current());
    // Shut for 0.5 + 1 = 1.5 s, so the centre is still covered at 1.45 s. At 1.85 s the hole has
    // reached the centre but the iris still holds touches back, and after 2 s it is gone.
    wait(1.45);
    EXPECT_EQ(colourAtCentre(), (Color{24, 59, 53}));
    wait(0.4);
    EXPECT_NE(colourAtCentre(), (Color{24, 59, 53}));
    tapOn("board");
    EXPECT_EQ(top(), "HomeLayer") << "the hole lets no touch through";
    wait(0.2);
    tapOn("board");
    EXPECT_EQ(top(), "BlackBoardView");
}

TEST_F(ManagersTest, ASceneCanFadeInThroughAnyColour) {
    start();
    SceneManager::getInstance()->sceneWithFade(SceneType::TITLE, Color::RED);
    player->frame();
    wait(1);
    EXPECT_EQ(colourAtCentre(), Color::RED);
}

TEST_F(ManagersTest, EachFusumaKeepsItsOwnBitsUntilAReset) {
    launch();
    using enum ProgressManager::FusumaType;
    ProgressManager* progress = ProgressManager::getInstance();
    // Binary 101 is 5, hence the 05 in the file name. Bits 0 and 2 are set, which for bits 0 to 3
    // are the even ones.
    progress->setFusumaValue(SECOND, 0b101);
    EXPECT_EQ(progress->getFusumaFileName(FIRST) + progress->getFusumaFileName(SECOND),
              "fusuma100.pngfusuma205.png");
    for (const int bit : {0, 1, 2, 3}) EXPECT_EQ(progress->getFusumaFlg(SECOND, bit), bit % 2 == 0) << bit;
    progress->resetGingerBread();
    EXPECT_EQ(progress->getFusumaFileName(SECOND), "fusuma200.png");
}

TEST_F(ManagersTest, TheSpareSettingsReachTheDiskUnderTheirOwnKeys) {
    launch();
    DataManager::getInstance()->saveBackgroundAt();
    DataManager::getInstance()->saveRecoveryAt(42);
    DataManager::getInstance()->saveKettleIroriFlg(true);
    // Reads the file anew, so the values are checked as stored and not as DataManager remembers
    // them.
    const engine::Settings saved(engine::saves(), "settings.json");
    EXPECT_EQ(std::tuple(saved.integer("backgroundAt"), saved.integer("recoveryAt"), saved.integer("flg")),
              std::tuple(int(player->device.time), 42, 1));
}

TEST_F(ManagersTest, TheTimedImagesAreLookedForAgainOnlyOnceTheyAreForgotten) {
    launch();
    TextureManager* textures = TextureManager::getInstance();
    textures->drawSprite();
    textures->drawSprite();
    // Two draws, yet 40 complaints and not 80: a failed search is remembered too, until the cache
    // is dropped.
    EXPECT_EQ(takeComplaints("missing resource"), 40);
    textures->removeResourceCache();
    textures->drawSprite();
    EXPECT_EQ(takeComplaints("missing resource"), 40);
}

TEST_F(ManagersTest, TheBackgroundSavesStopsTimeAndLeavesTheHintAsAReminder) {
    start();
    tap("5,930");
    // The 30 s spent in the background must count neither here nor in the scene's play time below.
    play("background\nwait 30");
    EXPECT_EQ(DataManager::getInstance()->getTime(), 2);
    EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 1);
    EXPECT_EQ(player->activity.calls.back(),
              "push(" + ProgressManager::getInstance()->getHint()->getHintText() + ", 8, 1)");

    play("foreground");
    EXPECT_EQ(player->activity.calls.back(), "deletePush(1)");
    EXPECT_LT(GameScene::current()->playTime, 3);

    complete(GAME_CLEARED);
    play("background");
    // Once the game is cleared no reminder is pushed, so the last call is still the one that
    // deleted the old one.
    EXPECT_EQ(player->activity.calls.back(), "deletePush(1)");
}

TEST_F(ManagersTest, OnlyHttpsLinksAreOpened) {
    launch();
    for (const char* link : {"", "--help", "file:///etc/passwd", "https://example.org/a;b"})
        NativeLauncher::jumpUrl(link);
    EXPECT_EQ(player->device.links, std::vector<std::string>{"https://example.org/a;b"});
}

TEST_F(ManagersTest, AVideoPausesTheGameFromAnyThreadAndAMissingOneSaysSo) {
    start();
    auto* sdkDelegate = Adfurikun::ADFMovieReward::delegates.at("");
    const float before = GameScene::current()->playTime;
    sdkDelegate->startPlaying("", "%s");
    wait(1);
    EXPECT_EQ(GameScene::current()->playTime, before);

    // The callback comes on another thread and is over after the join, but its effect has to wait
    // for the main thread's next frame.
    std::jthread([&] { sdkDelegate->failedPlaying(""); }).join();
    EXPECT_FALSE(engine::stage().isAnimating()) << "not before the main thread's next frame";
    AdManager::getInstance()->showMovie();
    wait(2.3);
    EXPECT_EQ(play("show FrameLayer:frame/text").ends_with("text=暂无广告。\n"), true);
    EXPECT_FALSE(called("showRewardedVideoAd()"));
}

TEST_F(ManagersTest, TheReleaseRampRisesDayByDay) {
    launch();
    // Each step includes its last second: at 86400 s the share is still 10 percent, and one second
    // later it is 25.
    for (const auto& [age, percent] :
         {std::pair{0, 0}, {86400, 10}, {86401, 25}, {432000, 70}, {432001, 100}}) {
        player->device.time = TimeManager::RELEASE_DATE + age;
        int hits = 0;
        for (int i = 0; i < 2000; ++i) hits += AdManager::getInstance()->getFlag();
        // Of 2000 draws, hits / 20 is the percentage. Chance alone moves it by about 1 point, so a
        // margin of 4 rarely fails by accident.
        EXPECT_NEAR(hits / 20.0, percent, 4) << age;
    }
}
