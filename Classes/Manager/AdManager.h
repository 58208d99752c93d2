#pragma once

#include "Manager/Manager.h"
#include "platform/Adfurikun.h"

/// Asks the activity for advertisements. No panel is ever shown, so showing one only hides.
class AdManager : public Manager<AdManager>,
                  public Adfurikun::ADFMovieRewardDelegate,
                  private Adfurikun::ADFMovieNativeDelegate {
public:
    static constexpr auto MOVIE_ANDROID_APPID = "";
    /// 1 from the start of a rewarded video until the activity reports its end.
    static inline int RewardADState = 0;

    bool init();

    void showNativeMovie(int /*panel*/) { hideNativeMovie(); }
    void showPanelView() { hideNativeMovie(); }
    void hideAllPanelView() { hideNativeMovie(); }
    void hideNativeMovie();
    void showIntersAd(int, bool);

    /// Plays a rewarded video, or says that there is none.
    void showMovie();
    void showErrorMessage();
    /// Hands out a hint once the video has finished.
    void menuupdate(float seconds);

    /// True for a share of calls that grows from none to all over the five days after the release.
    bool getFlag() const;
    void setFlg(bool value) { flg = value; }
    bool getFlg() const { return flg; }

    // The SDK may call these on any thread.
    void prepareSuccess(const char* appId) override;
    void startPlaying(const char* appId, const char* network) override;
    void finishedPlaying(const char* appId) override;
    void failedPlaying(const char* appId) override;
    void adClose(const char* appId) override;
    void onNativeMovieAdViewLoadFinish(const char* appId) override;
    void onNativeMovieAdViewLoadError(const char* appId) override;

private:
    static constexpr int NO_PANEL = -1;

    int shownPanel = NO_PANEL;
    bool flg = false;
};
