#include "engine/Engine.h"

#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "engine/actions/Scheduler.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touches.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/resources/Files.h"
#include "engine/resources/SdlThreads.h"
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

std::mutex hostMutex;
std::shared_ptr<Host> installedHost;

// Calls from outside start only while the engine takes them, and its end waits until none is inside.
std::mutex callsMutex;
std::condition_variable callLeft;
bool takesCalls = false;
int callsInside = 0;

std::unique_ptr<Engine::Services> startServices(const Engine::Setup& setup) {
    readyProcessForThreads();  // before the save folder, the first of the services to start a thread
    return std::make_unique<Engine::Services>(setup);
}

/// So that a save past the file size limit fails like any other instead of ending the process. A host that
/// handles the signal itself keeps its handler.
void failWritesPastFileSizeLimit() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
}

std::terminate_handler endingBefore = nullptr;

/// What was handed on is written before the process ends; a change still being made is not.
void settleAndEnd() {
    if (running) {
        log::error("an uncaught fault ends the game; the saves handed on are written first");
        running->saves.settle();
    }
    endingBefore ? endingBefore() : std::abort();
}

}  // namespace

Engine::Engine(const Setup& setup) : services_(startServices(setup)) {
    running = services_.get();
    failWritesPastFileSizeLimit();
    endingBefore = std::set_terminate(settleAndEnd);
    const std::lock_guard lock(callsMutex);
    takesCalls = true;
}

Engine::~Engine() {
    std::set_terminate(endingBefore);
    std::unique_lock lock(callsMutex);
    takesCalls = false;
    callLeft.wait(lock, [] { return callsInside == 0; });
    lock.unlock();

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

bool whileRunning(const std::function<void()>& work) {
    {
        const std::lock_guard lock(callsMutex);
        if (!takesCalls) return false;
        ++callsInside;
    }
    struct Leaving {
        ~Leaving() {
            const std::lock_guard lock(callsMutex);
            if (--callsInside == 0) callLeft.notify_all();
        }
    } leaving;
    work();
    return true;
}

std::shared_ptr<Host> host() {
    const std::lock_guard lock(hostMutex);
    // The engine's own host lives as long as the engine, so that one is not shared.
    return installedHost ? installedHost : std::shared_ptr<Host>(std::shared_ptr<Host>(), &running->host);
}

void installHost(std::shared_ptr<Host> host) {
    const std::lock_guard lock(hostMutex);
    installedHost = std::move(host);
}

}  // namespace engine
