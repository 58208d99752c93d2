/*
 * Plays rewarded videos, asks for interstitials and decides by the time since the release what
 * `getFlag` answers. `showMovie` starts a video if the activity has one loaded and sets
 * `RewardADState`; `menuupdate` asks the activity for its end, clears the state and has
 * ProgressManager hand out the hint. The Adfurikun callbacks run apart from that path: they log,
 * and those for start, finish and failure also stop or restart the stage, by way of the main
 * thread.
 */
#include "Manager/AdManager.h"

#include "Common/FrameLayer.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TimeManager.h"
#include "constants/MessageConstants.h"
#include "engine/platform/Device.h"
#include "engine/scene/Stage.h"
#include "platform/NativeLauncher.h"

using engine::log::debug;

namespace {

void setGameRunning(bool running) {
    // `running` is captured by value because the callback that asked may have returned before the
    // main thread gets to it.
    engine::stage().onMainThread([running] {
        engine::stage().setPaused(!running);
        engine::stage().setAnimating(running);
    });
}

}  // namespace

bool AdManager::init() {
    Adfurikun::ADFMovieReward::initializeWithAppID(MOVIE_ANDROID_APPID);
    // The callbacks arrive at this object, which lives on through the reference that
    // `Manager::create` takes.
    Adfurikun::ADFMovieReward::setDelegate(MOVIE_ANDROID_APPID, this);
    RewardADState = 0;
    return true;
}

void AdManager::hideNativeMovie() {
    constexpr std::array HIDE_PANEL = {NativeLauncher::hidePanelView1, NativeLauncher::hidePanelView2,
                                       NativeLauncher::hidePanelView3, NativeLauncher::hidePanelView4,
                                       NativeLauncher::hidePanelView5, NativeLauncher::hidePanelView6};
    debug("%d", shownPanel);
    if (shownPanel != NO_PANEL) HIDE_PANEL.at(shownPanel)();
    shownPanel = NO_PANEL;
}

void AdManager::showIntersAd(int, bool) {
    NativeLauncher::showIntersAd(1000);
}

void AdManager::showMovie() {
    if (!NativeLauncher::isLoadedRewardedVideoAd()) return showErrorMessage();
    NativeLauncher::showRewardedVideoAd();
    RewardADState = 1;
}

void AdManager::showErrorMessage() {
    // Touches stay blocked for 1.5 seconds, past the 1.2 after which the message appears, so no
    // tap falls into the wait.
    GameManager::getInstance()->createTouchBlockLayer(1.5);
    SceneManager::getInstance()->runOnScene(after(1.2, [this] {
        FrameLayer::createWithText(
            FrameLayer::FrameType::ONE_BUTTON, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
            MessageConstants::FrameLayer::English::NOT_HINT_MOVIE, FrameLayer::fileName::WARNING);
        hideNativeMovie();
    }));
}

void AdManager::menuupdate(float) {
    if (!NativeLauncher::isFinishRewardedVideoAd()) return;
    RewardADState = 0;
    ProgressManager::getInstance()->provideIncentive();
}

bool AdManager::getFlag() const {
    constexpr long DAY = 24 * 60 * 60;
    constexpr std::array PERCENT_ON_DAY = {10u, 25u, 40u, 55u, 70u};

    const long age = TimeManager::getInstance()->diffCurrentTime(TimeManager::RELEASE_DATE);
    if (age <= 0) return false;
    // Taking one off `age` keeps the last second of a day in that day: 86400 gives day 0 and 10
    // percent, 86401 gives day 1 and 25. From 432001 on the day is at least 5, past the table, and
    // the answer is true without a draw.
    const size_t day = (age - 1) / DAY;
    return day >= PERCENT_ON_DAY.size() || engine::device().random() % 100 < PERCENT_ON_DAY[day];
}

void AdManager::prepareSuccess(const char* appId) {
    debug("prepareSuccess %s", appId);
    debug("Reward 準備完了");
}

void AdManager::startPlaying(const char* appId, const char* network) {
    debug("startPlaying %s %s", appId, network);
    setGameRunning(false);
    debug("Reward 再生開始(%s)", network);
}

void AdManager::finishedPlaying(const char* appId) {
    debug("finishedPlaying %s", appId);
    setGameRunning(true);
    debug("Reward 再生完了");
}

void AdManager::failedPlaying(const char* appId) {
    debug("failedPlaying %s", appId);
    setGameRunning(true);
    debug("Reward 再生失敗");
    engine::stage().onMainThread([] { SoundManager::getInstance()->resumptionMusci(); });
}

void AdManager::adClose(const char* appId) {
    debug("adClose %s", appId);
    debug("Reward 動画を閉じた");
}

void AdManager::onNativeMovieAdViewLoadFinish(const char* appId) {
    debug("loadSuccess %s", appId);
    debug("取得成功");
}

void AdManager::onNativeMovieAdViewLoadError(const char* appId) {
    debug("loadError %s", appId);
    debug("取得失敗");
}
