// Plays a script against the real game without a window. Script.h lists the commands.

#include <atomic>
#include <fstream>
#include <iostream>

#include "engine/core/Log.h"
#include "tools/replay/Player.h"
#include "tools/replay/Script.h"

namespace {

// Set by the log sink in `main` and read by `play`. It is never cleared, so one logged error fails
// the whole run.
std::atomic<bool> hasLoggedError = false;

int play(std::istream& script, const std::string& saveDirectory, uint32_t seed) {
    Player player(saveDirectory, seed);
    if (!player.hasStarted) return EXIT_FAILURE;  // and the game has said why
    int number = 0;
    for (std::string line; getline(script, line);) {
        ++number;
        try {
            std::cout << runLine(player, line) << std::flush;
            // Asked after each line, so that the message below names the line during which the
            // error was logged, even if the command itself went through.
            if (hasLoggedError) throw Player::Error("the game logged an error");
        } catch (const Player::Error& error) {
            std::cerr << "line " << number << ": " << line << ": " << error.what() << '\n';
            return EXIT_FAILURE;
        }
    }
    // Also covers an empty script, for which the check in the loop never runs.
    return hasLoggedError ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** arguments) {
    std::string saveDirectory, scriptName;
    uint32_t seed = 1;
    for (int i = 1; i < count; ++i) {
        const std::string word = arguments[i];
        // An option at the very end has no value to take, so it falls through and counts as the
        // script's name.
        if (word == "--save" && i + 1 < count) {
            saveDirectory = arguments[++i];
        } else if (word == "--seed" && i + 1 < count) {
            seed = std::strtoul(arguments[++i], nullptr, 10);
        } else {
            scriptName = word;
        }
    }

    std::ifstream file(scriptName);
    // Standard input needs no file, so "-" is let through although no file was opened.
    if (saveDirectory.empty() || (scriptName != "-" && !file)) {
        std::cerr << "usage: replay --save DIR [--seed N] SCRIPT   (a file, or - for standard input)\n";
        return EXIT_FAILURE;
    }

    engine::log::setDebugEnabled(std::getenv("LASTBELL_DEBUG") != nullptr);
    // The sink must be in place before `play`, because building the `Player` starts the game,
    // which may already log errors.
    engine::log::setSink([](engine::log::Level level, const std::string& line) {
        if (level == engine::log::Level::Error) hasLoggedError = true;
        std::cerr << line << '\n';
    });
    return play(scriptName == "-" ? std::cin : file, saveDirectory, seed);
}
