#include "engine/Engine.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <thread>

#include "engine/actions/Scheduler.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touches.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/resources/Files.h"
#include "engine/resources/Settings.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Stage.h"

namespace engine {

struct Engine::Services {
    explicit Services(const Setup& setup)
        : device(setup.device),
          host(setup.host),
          saves(setup.writableDirectory, setup.savesInBackground),
          files(setup.resourceRoot, saves.path()),
          settings(saves, "settings.json"),
          audio(setup.sound) {}

    Device& device;
    Host& host;
    SaveFolder saves;
    Files files;
    Settings settings;
    Audio audio;
    Scheduler scheduler;
    Touches touches;
    Keyboard keyboard;
    Stage stage;
    TextureCache textures;  // after the stage, to which its thread posts
};

namespace {
Engine::Services* running = nullptr;
std::atomic<Host*> installedHost = nullptr;

/// So that a save past the file size limit fails like any other instead of ending the process. A host that
/// handles the signal itself keeps its handler.
void failWritesPastFileSizeLimit() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
}

/// The writer itself may be what failed, and then the saves never settle.
constexpr auto LONGEST_SETTLING = std::chrono::seconds(20);
std::terminate_handler endingBefore = nullptr;

/// What was handed on is written before the process ends; a change still being made is not.
void settleAndEnd() {
    if (running) {
        log::error("an uncaught fault ends the game; the saves handed on are written first");
        auto settled = std::make_shared<std::promise<void>>();
        const std::future<void> isSettled = settled->get_future();
        std::thread([settled] {
            running->saves.settle();
            settled->set_value();
        }).detach();
        isSettled.wait_for(LONGEST_SETTLING);
    }
    endingBefore ? endingBefore() : std::abort();
}

}  // namespace

Engine::Engine(const Setup& setup) : services_(std::make_unique<Services>(setup)) {
    running = services_.get();
    failWritesPastFileSizeLimit();
    endingBefore = std::set_terminate(settleAndEnd);
}

Engine::~Engine() {
    std::set_terminate(endingBefore);
    // The nodes go first: their destructors still use the services.
    running->stage.clear();
    running->scheduler.clear();
    Object::drainReleasePool();
    services_.reset();
    running = nullptr;
}

// clang-format off
Device& device() { return running->device; }
Files& files() { return running->files; }
SaveFolder& saves() { return running->saves; }
Settings& settings() { return running->settings; }
Audio& audio() { return running->audio; }
Scheduler& scheduler() { return running->scheduler; }
Touches& touches() { return running->touches; }
Keyboard& keyboard() { return running->keyboard; }
Stage& stage() { return running->stage; }
TextureCache& textures() { return running->textures; }
// clang-format on

Host& host() {
    Host* installed = installedHost;
    return installed ? *installed : running->host;
}

void installHost(Host* host) {
    installedHost = host;
}

}  // namespace engine
