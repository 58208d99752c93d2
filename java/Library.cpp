// What Java calls as it loads and unloads the library. An activity loads it with System.loadLibrary, and
// from then on the game's calls go to that activity's virtual machine.

#include "java/JavaHost.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    engine::installHost(std::make_shared<JavaHost>(*machine));
    return JNI_VERSION_1_6;
}

// A call that is still inside the host holds it, so the host ends with the last such call.
JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    engine::installHost(nullptr);
}

}  // extern "C"
