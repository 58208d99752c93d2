/*
 * Starts the desktop game and runs its window until that closes, giving up with a failure code if
 * the display, the launch or the window fails.
 */
#include <cstdlib>

#include "app/GameApplication.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/desktop/DesktopDevice.h"
#include "engine/desktop/Speaker.h"
#include "engine/desktop/Window.h"
#include "engine/resources/Files.h"
#include "platform/DesktopActivity.h"

int main() {
    engine::log::setDebugEnabled(std::getenv("LASTBELL_DEBUG") != nullptr);
    if (!engine::openDisplay()) return EXIT_FAILURE;

    engine::DesktopDevice device;
    DesktopActivity activity;
    engine::Speaker speaker;
    // The engine keeps references to the device, activity and speaker, so they are declared before
    // it and outlive it.
    const engine::Engine running(
        {engine::executableDirectory(), engine::dataDirectory("lastbell"), device, activity, speaker, true});

    // Declared after the engine, so the game is destroyed while the services still exist.
    GameApplication game;
    if (!game.launch()) return EXIT_FAILURE;
    engine::Window window(game, speaker);
    if (!window.isOpen()) return EXIT_FAILURE;
    window.run();
    return EXIT_SUCCESS;
}
