#pragma once

#include "Common/Prelude.h"

/// How the phone's screens answer a password. A screen's message is a text "label", with the English line
/// "caption" beside it.
namespace PasswordMessage {

/// A message, and the English line shown under it.
struct Line {
    const char* text;
    const char* english;
};

/// Changes both texts, and colours the message alone.
void show(Text* label, const Line& line);
void show(Text* label, const Line& line, Color color);
/// Both texts go off and on again, three times.
void blink(Text* label);
/// Blinks the error in red and goes back to the prompt, ignoring input meanwhile.
void showError(Text* label, const Line& error, const Line& prompt);

}  // namespace PasswordMessage
