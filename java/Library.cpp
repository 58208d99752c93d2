// What Java calls as it loads and unloads the library. An activity loads it with System.loadLibrary, and
// from then on the game's calls go to that activity's virtual machine.

#include <optional>

#include "java/JavaHost.h"

namespace {
std::optional<JavaHost> host;
}

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    engine::installHost(&host.emplace(*machine));
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    engine::installHost(nullptr);
    host.reset();
}

}  // extern "C"
