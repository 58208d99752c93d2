// The activity's native methods. Java finds them by these names, which spell out NativeLauncher::ACTIVITY.

#include "java/JavaString.h"
#include "platform/EntryPoints.h"

extern "C" {

JNIEXPORT void JNICALL Java_org_example_lastbell_GameActivity_executeCpp(JNIEnv* env, jclass, jstring text) {
    EntryPoints::executeCpp(fromJava(*env, text));
}

JNIEXPORT void JNICALL Java_org_example_lastbell_GameActivity_provideIncentive(JNIEnv*, jclass) {
    EntryPoints::provideIncentive();
}

JNIEXPORT void JNICALL Java_org_example_lastbell_GameActivity_showFrameLayer(JNIEnv*, jclass) {
    EntryPoints::showFrameLayer();
}

JNIEXPORT void JNICALL Java_org_example_lastbell_GameActivity_showAlert(JNIEnv* env, jclass, jstring title) {
    EntryPoints::showAlert(fromJava(*env, title));
}

JNIEXPORT jboolean JNICALL Java_org_example_lastbell_GameActivity_isJapan(JNIEnv*, jclass) {
    return EntryPoints::isJapan();
}

}  // extern "C"
