#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Host.h"
#include "engine/platform/Simulated.h"
#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"
#include "tools/stress/Scratch.h"

/// Each fuzzer defines this: what to do with one file.
void fuzz(std::string_view bytes);

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    fuzz({data, size});
    return 0;
}

inline void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

/// Holds both the saved files and the resource under test.
inline const Scratch folder;

/// Each input keeps its damaged file beside, under a name of its own.
inline void forgetDamagedCopies() {
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        if (file.path().filename().string().find(".damaged") != std::string::npos)
            std::filesystem::remove(file);
    }
}

struct LogCounter {
    LogCounter() {
        engine::log::setSink([this](engine::log::Level, const std::string&) { ++complaints; });
    }
    int complaints = 0;
};

/// An engine without a game, which counts what it logs from its very start.
struct Rig : LogCounter, engine::Host {
    Rig() { engine::stage().setCanvas({640, 1136}, ""); }
    bool call(const Method&, const std::vector<Argument>&) override { return false; }

    engine::SimulatedDevice device;
    engine::SimulatedSound sound;
    engine::Engine services{{folder.path(), folder.path(), device, *this, sound}};
};
