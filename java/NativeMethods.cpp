// The activity's native methods. Java finds them by these names, which spell out NativeLauncher::ACTIVITY.

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "java/JavaString.h"
#include "platform/EntryPoints.h"

namespace {

/// The activity may call before the game has started or after it has ended, and then learns so from the log.
void inGame(const char* method, const std::function<void()>& work, const char* otherwise = "does nothing") {
    if (engine::whileRunning(work)) return;
    engine::log::warning("%s: no game is running, so it %s", method, otherwise);
}

}  // namespace

extern "C" {

// Logging needs no game.
JNIEXPORT void JNICALL Java_org_example_lastbell_GameActivity_executeCpp(JNIEnv* env, jclass, jstring text) {
    EntryPoints::executeCpp(fromJava(*env, text));
}

JNIEXPORT void JNICALL Java_org_example_lastbell_GameActivity_provideIncentive(JNIEnv*, jclass) {
    inGame("provideIncentive", EntryPoints::provideIncentive);
}

JNIEXPORT void JNICALL Java_org_example_lastbell_GameActivity_showFrameLayer(JNIEnv*, jclass) {
    inGame("showFrameLayer", EntryPoints::showFrameLayer);
}

JNIEXPORT void JNICALL Java_org_example_lastbell_GameActivity_showAlert(JNIEnv* env, jclass, jstring title) {
    inGame("showAlert", [text = fromJava(*env, title)] { EntryPoints::showAlert(text); });
}

JNIEXPORT jboolean JNICALL Java_org_example_lastbell_GameActivity_isJapan(JNIEnv*, jclass) {
    bool answer = false;
    inGame(
        "isJapan", [&] { answer = EntryPoints::isJapan(); }, "answers false");
    return answer;
}

}  // extern "C"
