#include "engine/Engine.h"

#include <atomic>

#include "engine/actions/Scheduler.h"
#include "engine/audio/Audio.h"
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
std::atomic<Host*> installedHost = nullptr;

std::unique_ptr<Engine::Services> startServices(const Engine::Setup& setup) {
    readyProcessForThreads();  // before the save folder, the first of the services to start a thread
    return std::make_unique<Engine::Services>(setup);
}

}  // namespace

Engine::Engine(const Setup& setup) : services_(startServices(setup)) {
    running = services_.get();
}

Engine::~Engine() {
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
