/*
 * Serves the engine's requests to the machine through environment variables, SDL and POSIX calls.
 * Where something is missing it falls back: to English, to the log in place of a message box, and
 * to a folder under the home directory.
 */
#include "engine/desktop/DesktopDevice.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/desktop/MessageWindow.h"

namespace engine {
namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

double DesktopDevice::now() const {
    // Wall-clock time in seconds since the epoch, so it can jump when the clock is set.
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string DesktopDevice::language() const {
    // The first variable that is not empty decides, in the order of precedence POSIX gives them:
    // "zh_CN.UTF-8" yields "zh".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (!locale.empty()) return locale.front() >= 'a' ? locale.substr(0, 2) : "en";  // "C" and "POSIX"
    }
    return "en";
}

void DesktopDevice::showMessageBox(const std::string& message, const std::string& title) {
    // SDL's own box draws with fonts that may have no Chinese.
    if (!showMessageWindow(message, title)) log::info("%s: %s", title.c_str(), message.c_str());
}

void DesktopDevice::keepScreenOn(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::openLink(const std::string& link) {
    // The arguments must be writable, hence the copies. No shell is involved, so the link needs no
    // quoting.
    std::string program = "xdg-open", argument = link;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the result, not in `errno`.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        return log::warning("cannot open %s: %s", link.c_str(), std::strerror(error));
    }
    // It may stay for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string dataDirectory(const std::string& application) {
    const std::string base = variable("XDG_DATA_HOME");
    // A relative base is ignored, as the XDG rules ask. This only composes the path and creates
    // nothing.
    return (base.starts_with('/') ? base : variable("HOME") + "/.local/share") + "/" + application;
}

}  // namespace engine
