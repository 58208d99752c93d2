/*
 * Gives the game a static function for each thing it asks of the activity, together with the links
 * and texts that go with the requests. The simple wrappers pass the activity's method name as a
 * string, through call where nothing comes back and through ask where the answer is yes or no. A
 * few at the end answer by themselves and never reach the activity. The class holds no state of
 * its own.
 */
#pragma once

#include <string>

#include "engine/core/Geometry.h"

/// Every call into the activity. A method that the activity lacks does nothing and answers false.
class NativeLauncher {
public:
    // JNI writes a class name with slashes instead of dots. It accompanies each request, so it has
    // to follow the activity if that is renamed or moved.
    static constexpr auto ACTIVITY = "org/example/lastbell/GameActivity";

    struct Url {
        static constexpr auto ABOUT_AS = "https://example.org/store/developer";
        static constexpr auto TWITTER = "https://example.org/social/lastbell";
        static constexpr auto MESSAGING = "https://example.org/messages/lastbell";
        /// This game's store page; the rest are those of other titles.
        static constexpr auto LAST_BELL = "https://example.org/store/last-bell";
        static constexpr auto LIGHTHOUSE = "https://example.org/store/lighthouse";
        static constexpr auto NIGHT_TRAIN = "https://example.org/store/night-train";
        static constexpr auto BAKERY = "https://example.org/store/bakery";
        static constexpr auto GREENHOUSE = "https://example.org/store/greenhouse";
        static constexpr auto OBSERVATORY = "https://example.org/store/observatory";
        static constexpr auto TOY_SHOP = "https://example.org/store/toy-shop";
        static constexpr auto LIBRARY = "https://example.org/store/library";
        static constexpr auto BATHHOUSE = "https://example.org/store/bathhouse";
        static constexpr auto SKI_LODGE = "https://example.org/store/ski-lodge";
        static constexpr auto AQUARIUM = "https://example.org/store/aquarium";
        static constexpr auto CLOCK_TOWER = "https://example.org/store/clock-tower";
        static constexpr auto CAMPSITE = "https://example.org/store/campsite";
        static constexpr auto TEA_HOUSE = "https://example.org/store/tea-house";
        static constexpr auto FERRY = "https://example.org/store/ferry";
        static constexpr auto ATTIC = "https://example.org/store/attic";
        static constexpr auto POST_OFFICE = "https://example.org/store/post-office";
        static constexpr auto CIRCUS = "https://example.org/store/circus";
        static constexpr auto ORCHARD = "https://example.org/store/orchard";
    };

    // Used when the device's language is "ja"; any other language gets the English text.
    static constexpr auto TWEET_MESSAGE =
        "脱出ゲーム「灯台」で遊んでいます！ https://example.org/store/lighthouse";
    static constexpr auto EN_TWEET_MESSAGE =
        "Can you escape the Lighthouse? https://example.org/store/lighthouse";

    static void jumpUrl(std::string link);
    static void openTweetDialog();

    /// Schedules the game's one local notification, which `cancel` withdraws. The numbers are not used.
    static void push(int, std::string text, int);
    // Needs no handle from push, because both use the same fixed notification number.
    static void cancel();

    // The banners stay hidden in this game, also where one is asked for.
    static void hideFooterBanner() { call("hideFooterBanner"); }
    // Callers may go on asking for the banner; what reaches the activity is the request to hide
    // it.
    static void showFooterBanner() { hideFooterBanner(); }
    static void hideHeaderBanner() { call("hideHeaderBanner"); }
    static void showHeaderBanner() { hideHeaderBanner(); }

    // The panel's number is part of the method name, hence one function for each. The compiler
    // cannot check these strings, so a misspelt one only shows as a call without effect.
    static void hidePanelView1() { call("hidePanelView1"); }
    static void hidePanelView2() { call("hidePanelView2"); }
    static void hidePanelView3() { call("hidePanelView3"); }
    static void hidePanelView4() { call("hidePanelView4"); }
    static void hidePanelView5() { call("hidePanelView5"); }
    static void hidePanelView6() { call("hidePanelView6"); }
    static void showPanelView1() { call("showPanelView1"); }
    static void showPanelView2() { call("showPanelView2"); }
    static void showPanelView3() { call("showPanelView3"); }
    static void showPanelView4() { call("showPanelView4"); }
    static void showPanelView5() { call("showPanelView5"); }
    static void showPanelView6() { call("showPanelView6"); }

    // The number is dropped, so the activity receives the same request whatever is passed.
    static void showIntersAd(int) { call("showIntersAd"); }
    // On a desktop this and the next question are always answered false, so a caller that waits
    // for a video needs another way to go on.
    static bool isLoadedRewardedVideoAd() { return ask("isLoadedRewardedVideoAd"); }
    static bool isFinishRewardedVideoAd() { return ask("isFinishRewardedVideoAd"); }
    static void showRewardedVideoAd() { call("showRewardedVideoAd"); }
    static void setupMovie() { call("setupMovie"); }
    static void showMovie() { call("showMovie"); }
    static void showcxx() { call("showcxx"); }
    static void otherApp() { call("otherApp"); }
    static void createBanner() { call("createBanner"); }
    static void showAdfurikunPopup() { call("showAdfurikunPopup"); }

    // The activity has no side to these.
    static void setupNotification() {}
    static bool isPhoneX() { return false; }
    // A default-made size on every device, not a measurement.
    static engine::Size getScreenSize() { return {}; }
    static void getCGRectArray(float, float, float, float) {}

private:
    // call declares "()V" and ask "()Z". JNI finds a method by name and signature together, so one
    // that returns a boolean has to go through ask.
    static void call(const char* method);
    static bool ask(const char* method);
};
