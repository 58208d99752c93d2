#pragma once

namespace engine {

/// From now on SIGINT, SIGTERM and SIGHUP ask the game to quit, as closing its window does, and a log line
/// that nobody reads any more (a closed pipe) is lost instead of ending the process.
void catchQuitSignals();
/// Whether one of those signals came.
bool isQuitAsked();

/// Once the connection to the X server is lost, `quit` runs on the thread that found out, and then the
/// process ends: there is nothing left to draw on, and no way back into the library that lost it.
void onDisplayLost(void (*quit)());

}  // namespace engine
