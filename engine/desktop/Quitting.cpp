/*
 * Turns termination signals into a flag that the program polls, since a signal handler may do
 * little more than store one, and gives a callback its chance to run before a lost X connection
 * ends the process.
 */
#include "engine/desktop/Quitting.h"

#include <X11/Xlib.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<bool> isAsked = false;
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler may only touch a lock-free flag");

void askToQuit(int) {
    isAsked = true;
}

std::atomic<void (*)()> quitWithoutDisplay = nullptr;

int endWithoutDisplay(Display*) {
    log::warning("the connection to the display is lost; the game saves and ends");
    if (const auto quit = quitWithoutDisplay.load()) quit();
    // Xlib would end the process itself if this handler returned; _Exit also skips static
    // destructors and atexit handlers.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void catchQuitSignals() {
    struct sigaction asking {};
    asking.sa_handler = askToQuit;
    asking.sa_flags = SA_RESTART;
    sigemptyset(&asking.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &asking, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

bool isQuitAsked() {
    return isAsked;
}

void onDisplayLost(void (*quit)()) {
    quitWithoutDisplay = quit;
    XSetIOErrorHandler(endWithoutDisplay);
}

}  // namespace engine
