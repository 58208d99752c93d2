#include "java/JavaHost.h"

#include "java/JavaString.h"

namespace {

/// Gives up at the first exception and leaves it pending, since Java allows no further call until it is
/// cleared.
bool invoke(JNIEnv& env, const JavaHost::Method& method, const std::vector<JavaHost::Argument>& arguments) {
    const jclass owner = env.FindClass(method.className.c_str());
    if (!owner) return false;
    const jmethodID id = env.GetStaticMethodID(owner, method.name.c_str(), method.signature.c_str());
    if (!id) return false;

    std::vector<jvalue> values;
    for (const JavaHost::Argument& argument : arguments) {
        const int* number = std::get_if<int>(&argument);
        values.push_back(number ? jvalue{.i = *number}
                                : jvalue{.l = toJava(env, std::get<std::string>(argument))});
        if (env.ExceptionCheck()) return false;
    }

    if (method.signature.ends_with(")Z")) return env.CallStaticBooleanMethodA(owner, id, values.data());
    env.CallStaticVoidMethodA(owner, id, values.data());
    return false;
}

/// The game's loop never returns to Java, so nothing else would clear an exception or free a reference.
bool invokeCleanly(JNIEnv& env, const JavaHost::Method& method,
                   const std::vector<JavaHost::Argument>& arguments) {
    bool result = false;
    if (env.PushLocalFrame(arguments.size() + 1) == JNI_OK) {
        result = invoke(env, method, arguments) && !env.ExceptionCheck();
        env.PopLocalFrame(nullptr);
    }
    env.ExceptionClear();
    return result;
}

}  // namespace

bool JavaHost::call(const Method& method, const std::vector<Argument>& arguments) {
    // A thread that Java does not know joins it for the length of the call.
    void* env = nullptr;
    const bool isGuest = machine_.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK;
    if (isGuest && machine_.AttachCurrentThread(&env, nullptr) != JNI_OK) return false;
    const bool result = invokeCleanly(*static_cast<JNIEnv*>(env), method, arguments);
    if (isGuest) machine_.DetachCurrentThread();
    return result;
}
