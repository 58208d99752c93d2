/*
 * Checks the bridge between the game and its Java activity in both directions, inside a real
 * virtual machine. The fixture starts the machine first and the game second, and ends them in the
 * reverse order. From the game's side a test calls NativeLauncher and compares the text that
 * takeCalls() fetches from Java. From Java's side it runs a static method through tell() or ask()
 * and then looks at the game's scene, log or device.
 */
#include <algorithm>
#include <cstdarg>
#include <thread>

#include <jni.h>

#include "Common/FrameLayer.h"
#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "engine/platform/Host.h"
#include "platform/NativeLauncher.h"
#include "screens/HintViewLayer.h"
#include "tests/support/GameTest.h"

// The virtual machine never frees what it allocates for itself.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n";
}

namespace {

using Texts = std::vector<std::string>;

/// The virtual machine is silent unless -Xcheck:jni has found a fault.
jint JNICALL failOnOutput(FILE*, const char* format, va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    ADD_FAILURE() << "Java says: " << text;
    return length;
}

/// The game in the classroom, with GameActivity.java in a real virtual machine, which loads the game's
/// library as an activity does and so becomes the game's host.
class Java : public GameTest {
protected:
    // HotSpot cannot start a second machine in a process that has already had one, so each test on
    // this fixture needs a process of its own.
    void SetUp() override {
        // The options point into these strings, so the array must outlive the call that creates
        // the machine. The hook option has to stay first, because front() below is what receives
        // the function.
        std::string words[] = {"vfprintf", "-Xcheck:jni", "-XX:-UsePerfData", "-Djava.class.path=" CLASS_PATH,
                               "-Djava.library.path=" LIBRARY_PATH};
        std::vector<JavaVMOption> options;
        for (std::string& word : words) options.push_back({word.data(), nullptr});
        options.front().extraInfo = reinterpret_cast<void*>(failOnOutput);
        JavaVMInitArgs setup{JNI_VERSION_1_6, jint(options.size()), options.data(), JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &setup), JNI_OK);

        // This is a local reference. It stays valid in the field because the test is not itself
        // called from Java, and it may be used on this thread only.
        activity = env->FindClass(NativeLauncher::ACTIVITY);
        ASSERT_TRUE(activity);
        start();
        heardAtStart = takeCalls();
    }

    void TearDown() override {
        // The game goes first: it may still call the machine as it closes.
        player.reset();
        // A failed start leaves env null, and TearDown still runs after the assertion in SetUp has
        // given up.
        if (!env) return;
        EXPECT_FALSE(env->ExceptionCheck());
        // DestroyJavaVM waits for other attached non-daemon threads, so a test must join its
        // threads before this point.
        EXPECT_EQ(machine->DestroyJavaVM(), JNI_OK);
    }

    // These go around the host, which would hide an exception.
    void tell(const char* method) {
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, method, "()V"));
        EXPECT_FALSE(env->ExceptionCheck()) << method;
    }
    bool ask(const char* method) {
        const bool answer =
            env->CallStaticBooleanMethod(activity, env->GetStaticMethodID(activity, method, "()Z"));
        EXPECT_FALSE(env->ExceptionCheck()) << method;
        return answer;
    }
    // Plain bytes avoid JNI's own string functions, whose modified UTF-8 gives 🔔 six bytes instead
    // of four and would not match the literals. Reading also empties the record.
    std::string takeCalls() {
        const auto bytes = static_cast<jbyteArray>(
            env->CallStaticObjectMethod(activity, env->GetStaticMethodID(activity, "takeCalls", "()[B")));
        EXPECT_FALSE(env->ExceptionCheck());
        std::string calls(env->GetArrayLength(bytes), '\0');
        env->GetByteArrayRegion(bytes, 0, calls.size(), reinterpret_cast<jbyte*>(calls.data()));
        env->DeleteLocalRef(bytes);
        return calls;
    }

    template <class Layer>
    static int countOf() {
        return std::ranges::count_if(SceneManager::getInstance()->currentScene->children(),
                                     [](Node* child) { return dynamic_cast<Layer*>(child); });
    }

    JavaVM* machine = nullptr;
    JNIEnv* env = nullptr;
    jclass activity = nullptr;
    std::string heardAtStart;
};

TEST_F(Java, EveryCallReachesItsMethod) {
    // The title and then the classroom keep the banners hidden.
    EXPECT_EQ(heardAtStart, "hideHeaderBanner()hideFooterBanner()hideFooterBanner()hideHeaderBanner()");

    using N = NativeLauncher;
    // Each call is paired with the exact text Java must record. push() passes 8 and 1 both for 10
    // and 0 and for 0 and 99. The two bytes F0 9F begin a four-byte character, and such a cut end
    // arrives as one U+FFFD. An empty text means that Java records nothing.
    const std::pair<Callback, std::string> cases[] = {
        {[] { N::jumpUrl("https://example.org/铃?🔔=é"); }, "jumpUrl(https://example.org/铃?🔔=é)"},
        {[] { N::jumpUrl(""); }, "jumpUrl()"},
        {[] { N::jumpUrl("cut \xF0\x9F"); }, "jumpUrl(cut \uFFFD)"},
        {[] { N::push(10, "提示\nHint", 0); }, "push(提示\nHint, 8, 1)"},
        {[] { N::push(0, "\U0010FFFF", 99); }, "push(\U0010FFFF, 8, 1)"},
        {N::cancel, "deletePush(1)"},
        {N::hideFooterBanner, "hideFooterBanner()"},
        {N::showFooterBanner, "hideFooterBanner()"},
        {N::hideHeaderBanner, "hideHeaderBanner()"},
        {N::showHeaderBanner, "hideHeaderBanner()"},
        {N::hidePanelView1, "hidePanelView1()"},
        {N::hidePanelView2, "hidePanelView2()"},
        {N::hidePanelView3, "hidePanelView3()"},
        {N::hidePanelView4, "hidePanelView4()"},
        {N::hidePanelView5, "hidePanelView5()"},
        {N::hidePanelView6, "hidePanelView6()"},
        {N::showPanelView1, "showPanelView1()"},
        {N::showPanelView2, "showPanelView2()"},
        {N::showPanelView3, "showPanelView3()"},
        {N::showPanelView4, "showPanelView4()"},
        {N::showPanelView5, "showPanelView5()"},
        {N::showPanelView6, "showPanelView6()"},
        {[] { N::showIntersAd(3); }, "showIntersAd()"},
        {N::showRewardedVideoAd, "showRewardedVideoAd()"},
        {N::openTweetDialog, std::string("openTweetDialog(") + N::EN_TWEET_MESSAGE + ")"},
        {N::setupMovie, "setupMovie()"},
        {N::showMovie, "showMovie()"},
        {N::showcxx, "showcxx()"},
        {N::otherApp, "otherApp()"},
        {N::createBanner, "createBanner()"},
        {N::showAdfurikunPopup, "showAdfurikunPopup()"},
        {N::setupNotification, ""},
    };
    for (const auto& [call, heardInJava] : cases) {
        call();
        // Taking the record after each call ties a missing or doubled call to the case that made
        // it.
        EXPECT_EQ(takeCalls(), heardInJava);
    }
    EXPECT_TRUE(ask("isLastLinkFreed"));

    // The first pass sees neither loaded nor finished; one advance makes the video loaded only,
    // and the next finished only.
    for (const auto& answers : {std::pair(false, false), {true, false}, {false, true}}) {
        EXPECT_EQ(std::pair(N::isLoadedRewardedVideoAd(), N::isFinishRewardedVideoAd()), answers);
        tell("advanceVideo");
    }
}

TEST_F(Java, AFailedCallIsSilentAndDoesNotBreakTheNext) {
    // Now the video counts as loaded, so a true answer below proves that a call got through, and
    // false that it failed.
    tell("advanceVideo");
    // An unknown class, an unknown name, and a known name with another result type. Each lookup
    // leaves a Java exception pending, which has to be cleared before the next call.
    const engine::Host::Method missing[] = {
        {"org/example/Nobody", "isLoadedRewardedVideoAd", "()Z"},
        {NativeLauncher::ACTIVITY, "nothing", "()V"},
        {NativeLauncher::ACTIVITY, "showMovie", "()Z"},
    };
    for (const auto& method : missing) {
        EXPECT_FALSE(engine::host()->call(method, {}));
        EXPECT_TRUE(NativeLauncher::isLoadedRewardedVideoAd());
    }

    takeCalls();
    tell("toggleFailing");
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    NativeLauncher::jumpUrl("lost");
    tell("toggleFailing");
    NativeLauncher::cancel();
    EXPECT_EQ(takeCalls(), "deletePush(1)");
    EXPECT_TRUE(ask("isLastLinkFreed"));
}

TEST_F(Java, AThreadThatJavaDoesNotKnowCanCallIt) {
    // A new thread has no JNIEnv until it is attached. The join makes the record complete before
    // it is read.
    std::thread(NativeLauncher::cancel).join();
    EXPECT_EQ(takeCalls(), "deletePush(1)");
}

TEST_F(Java, UnloadingFreesTheHostOnlyAfterTheCallInsideIt) {
    const std::weak_ptr<engine::Host> javaHost = engine::host();
    bool answer = false;
    // The temporary shared pointer lives until the whole call expression ends, so this thread owns
    // the host while it is in Java. The plain bool is read only after the join below.
    std::thread caller([&] { answer = engine::host()->call({NativeLauncher::ACTIVITY, "stay", "()Z"}, {}); });
    // Without this the unloading could come first, and the caller would get the game's own host
    // instead.
    tell("awaitStay");
    JNI_OnUnload(machine, nullptr);

    // The game's calls go to its own host at once, while the call inside Java keeps the one it started with.
    NativeLauncher::jumpUrl("https://example.org/after");
    EXPECT_EQ(player->device.links, Texts{"https://example.org/after"});
    EXPECT_FALSE(javaHost.expired());

    tell("endStay");
    caller.join();
    EXPECT_TRUE(answer);
    EXPECT_TRUE(javaHost.expired());
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(Java, TextsFromJavaArriveIntact) {
    Texts logged, titles;
    // The sink refers to local vectors, so it is taken away again before they go out of scope.
    engine::log::setSink([&](engine::log::Level, const std::string& line) { logged.push_back(line); });
    tell("sendTexts");
    engine::log::setSink({});
    for (const auto& [message, title] : player->device.messageBoxes) {
        EXPECT_EQ(message, "");
        titles.push_back(title);
    }
    // The percent signs must arrive untouched, which shows that the text is not used as a format
    // on its way.
    EXPECT_EQ(logged, (Texts{"放学铃 é 🔔 100%s %n", "", "", "\uFFFD halves \uFFFD"}));
    EXPECT_EQ(titles, logged);
}

TEST_F(Java, OnlyJapaneseCountsAsJapanBothWays) {
    for (const std::string language : {"en", "zh", "ja"}) {
        player->device.userLanguage = language;
        EXPECT_EQ(ask("isJapan"), language == "ja");
        NativeLauncher::openTweetDialog();
        EXPECT_EQ(takeCalls().find(NativeLauncher::TWEET_MESSAGE) != std::string::npos, language == "ja");
    }
}

TEST_F(Java, OnTheMainThreadAnEntryPointActsAtOnce) {
    tell("provideIncentive");
    tell("provideIncentive");
    EXPECT_EQ(countOf<HintViewLayer>(), 2);
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), 2);

    tell("showFrameLayer");
    EXPECT_EQ(countOf<FrameLayer>(), 1);
    EXPECT_TRUE(play("show FrameLayer:frame/text").ends_with("text=暂无广告。\n"));
}

TEST_F(Java, FromAnotherThreadAnEntryPointWaitsForTheNextFrame) {
    tell("callFromAnotherThread");
    EXPECT_EQ(countOf<HintViewLayer>() + countOf<FrameLayer>(), 0);
    EXPECT_TRUE(player->device.messageBoxes.empty());

    player->frame();
    EXPECT_EQ(countOf<HintViewLayer>(), 1);
    EXPECT_EQ(countOf<FrameLayer>(), 1);
    ASSERT_EQ(player->device.messageBoxes.size(), 1u);
    EXPECT_EQ(player->device.messageBoxes[0].second, "not ja");
}

TEST_F(Java, AfterTheGameHasEndedAnEntryPointOnlySaysSo) {
    player.reset();
    Texts logged;
    engine::log::setSink([&](engine::log::Level, const std::string& line) { logged.push_back(line); });
    for (const char* method : {"provideIncentive", "showFrameLayer"}) tell(method);
    EXPECT_FALSE(ask("isJapan"));
    engine::log::setSink({});
    EXPECT_EQ(logged, (Texts{"provideIncentive: no game is running, so it does nothing",
                             "showFrameLayer: no game is running, so it does nothing",
                             "isJapan: no game is running, so it answers false"}));
}

}  // namespace
