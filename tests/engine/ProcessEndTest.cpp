#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Simulated.h"
#include "engine/resources/Files.h"
#include "platform/DesktopActivity.h"
#include "tests/support/SandboxTest.h"

namespace {

/// Where a parked thread says that it is parked, and where it waits to go on.
int parked[2], released[2];

void park(int) {
    char byte = 0;
    (void)!write(parked[1], "p", 1);
    (void)!read(released[0], &byte, 1);
}

std::set<std::string> threads() {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        found.insert(entry.path().filename());
    return found;
}

/// The shipped game's engine, whose saves are written by a thread of their own. That thread is held until
/// the end has begun, so that nothing but the end's own wait can bring a change handed on to the disk.
[[noreturn]] void throwAfterHandingOn(const std::string& folder) {
    engine::SimulatedDevice device;
    engine::SimulatedSound sound;
    DesktopActivity host;
    if (pipe(parked) != 0 || pipe(released) != 0) std::abort();
    const std::set<std::string> before = threads();
    const engine::Engine running({folder, folder + "/save", device, host, sound, true});

    std::signal(SIGUSR1, park);
    for (const std::string& thread : threads()) {
        if (before.contains(thread)) continue;
        syscall(SYS_tgkill, getpid(), std::stoi(thread), SIGUSR1);
        char byte = 0;
        (void)!read(parked[0], &byte, 1);
    }
    engine::log::setSink([](engine::log::Level, const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        if (line.find("uncaught") != std::string::npos) close(released[1]);
    });

    engine::saves().write("handed-on", "1");
    std::thread([] {
        engine::saves().together([] {
            engine::saves().write("under-way", "2");
            throw std::runtime_error("a fault in the middle of a change");
        });
    }).join();
    std::abort();  // not reached
}

}  // namespace

using ProcessEndTest = SandboxTest;

TEST_F(ProcessEndTest, AnUncaughtExceptionWritesWhatWasHandedOnButNotTheChangeUnderWay) {
    EXPECT_DEATH(throwAfterHandingOn(folder), "uncaught fault ends the game");
    EXPECT_EQ(read("save/handed-on"), "1");
    EXPECT_FALSE(std::filesystem::exists(pathOf("save/under-way")));
}
