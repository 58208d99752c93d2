#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Simulated.h"
#include "engine/resources/Files.h"
#include "platform/DesktopActivity.h"
#include "tests/support/Faults.h"
#include "tests/support/SandboxTest.h"

namespace {

/// The shipped game's engine, whose saves are written by a thread of their own. Its renames are held until
/// a while after the end has begun, so that nothing but the end's own wait can bring a change handed on to
/// the disk: an end that did not wait would be over long before.
[[noreturn]] void throwAfterHandingOn(const std::string& folder) {
    engine::SimulatedDevice device;
    engine::SimulatedSound sound;
    DesktopActivity host;
    const engine::Engine running({folder, folder + "/save", device, host, sound, true});

    Faults::holdRenames(true);
    engine::log::setSink([](engine::log::Level, const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        if (line.find("uncaught") == std::string::npos) return;
        std::thread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Faults::holdRenames(false);
        }).detach();
    });

    engine::saves().write("handed-on", "1");
    Faults::awaitHeldRename();  // the writer has it, and can finish it only once the end lets it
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
