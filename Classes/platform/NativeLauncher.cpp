/*
 * Packs each request as a method name, a JNI signature and arguments, and hands it to the engine's
 * host.
 */
#include "platform/NativeLauncher.h"

#include "engine/platform/Device.h"
#include "engine/platform/Host.h"

namespace {

constexpr auto TAKES_TEXT = "(Ljava/lang/String;)V";
constexpr int NOTIFICATION_NUMBER = 1;
constexpr int NOTIFICATION_DELAY = 8;

bool invoke(const char* method, const char* signature,
            const std::vector<engine::Host::Argument>& arguments = {}) {
    return engine::host()->call({NativeLauncher::ACTIVITY, method, signature}, arguments);
}

}  // namespace

void NativeLauncher::jumpUrl(std::string link) {
    invoke("jumpUrl", TAKES_TEXT, {std::move(link)});
}

void NativeLauncher::openTweetDialog() {
    const bool isJapanese = engine::device().language() == "ja";
    invoke("openTweetDialog", TAKES_TEXT, {isJapanese ? TWEET_MESSAGE : EN_TWEET_MESSAGE});
}

void NativeLauncher::push(int, std::string text, int) {
    // Both of the caller's numbers give way to constants, so a notification always bears number 1,
    // the one that cancel passes on.
    invoke("push", "(Ljava/lang/String;II)V", {std::move(text), NOTIFICATION_DELAY, NOTIFICATION_NUMBER});
}

void NativeLauncher::cancel() {
    invoke("deletePush", "(I)V", {NOTIFICATION_NUMBER});
}

void NativeLauncher::call(const char* method) {
    invoke(method, "()V");
}

bool NativeLauncher::ask(const char* method) {
    return invoke(method, "()Z");
}
