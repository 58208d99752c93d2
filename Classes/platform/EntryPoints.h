#pragma once

#include <string>

/// What the activity can ask of a running game, from any thread. Whatever changes the game happens at once
/// on the main thread, and is handed over to it from any other.
namespace EntryPoints {

/// Logs the text as it stands.
void executeCpp(const std::string& text);
/// Opens the current hint.
void provideIncentive();
/// Says that there is no video to watch.
void showFrameLayer();
void showAlert(const std::string& title);
bool isJapan();

}  // namespace EntryPoints
