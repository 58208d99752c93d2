package org.example.lastbell;

import java.lang.ref.WeakReference;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.concurrent.CountDownLatch;
import java.util.stream.Collectors;

/** Takes the activity's place in the tests: it notes every call, and calls the game when told to. */
public final class GameActivity {
    static {
        System.loadLibrary("lastbell_java");
    }

    private static final StringBuffer calls = new StringBuffer();
    private static WeakReference<String> lastLink;
    private static int videoStage;
    private static boolean failing;
    private static final CountDownLatch entered = new CountDownLatch(1), mayLeave = new CountDownLatch(1);

    private GameActivity() {}

    static native void executeCpp(String text);
    static native void provideIncentive();
    static native void showFrameLayer();
    static native void showAlert(String title);
    static native boolean isJapan();

    // ---- What the game calls

    static void jumpUrl(String link) { lastLink = new WeakReference<>(link); note(link); }
    static void openTweetDialog(String text) { note(text); }
    static void push(String text, int delay, int number) { note(text, delay, number); }
    static void deletePush(int number) { note(number); }
    static boolean isLoadedRewardedVideoAd() { note(); return videoStage == 1; }
    static boolean isFinishRewardedVideoAd() { note(); return videoStage == 2; }
    static void hideFooterBanner() { note(); }
    static void hideHeaderBanner() { note(); }
    static void hidePanelView1() { note(); }
    static void hidePanelView2() { note(); }
    static void hidePanelView3() { note(); }
    static void hidePanelView4() { note(); }
    static void hidePanelView5() { note(); }
    static void hidePanelView6() { note(); }
    static void showPanelView1() { note(); }
    static void showPanelView2() { note(); }
    static void showPanelView3() { note(); }
    static void showPanelView4() { note(); }
    static void showPanelView5() { note(); }
    static void showPanelView6() { note(); }
    static void showIntersAd() { note(); }
    static void showRewardedVideoAd() { note(); }
    static void setupMovie() { note(); }
    static void showMovie() { note(); }
    static void showcxx() { note(); }
    static void otherApp() { note(); }
    static void createBanner() { note(); }
    static void showAdfurikunPopup() { note(); }

    /** Keeps the game's call inside until the test lets it go. */
    static boolean stay() throws InterruptedException {
        entered.countDown();
        mayLeave.await();
        return true;
    }

    /** Notes the calling method as "push(text, 8, 1)". */
    private static void note(Object... arguments) {
        if (failing) throw new IllegalStateException("told to fail");
        calls.append(new Throwable().getStackTrace()[1].getMethodName());
        calls.append(Arrays.stream(arguments).map(String::valueOf).collect(Collectors.joining(", ", "(", ")")));
    }

    // ---- What the tests call

    /** As bytes, so that the way back does not depend on the conversion that is being tested. */
    static byte[] takeCalls() {
        byte[] bytes = calls.toString().getBytes(StandardCharsets.UTF_8);
        calls.setLength(0);
        return bytes;
    }

    static void advanceVideo() { ++videoStage; }
    static void toggleFailing() { failing = !failing; }
    static void awaitStay() throws InterruptedException { entered.await(); }
    static void endStay() { mayLeave.countDown(); }

    static boolean isLastLinkFreed() {
        System.gc();
        return lastLink.get() == null;
    }

    static void sendTexts() {
        for (String text : new String[] {"放学铃 é 🔔 100%s %n", "", null, "\uDD14 halves \uD83D"}) {
            executeCpp(text);
            showAlert(text);
        }
    }

    static void callFromAnotherThread() throws InterruptedException {
        Thread thread = new Thread(() -> {
            provideIncentive();
            showFrameLayer();
            showAlert(isJapan() ? "ja" : "not ja");
        });
        thread.start();
        thread.join();
    }
}
