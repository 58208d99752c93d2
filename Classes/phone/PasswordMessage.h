#pragma once

#include "Common/Prelude.h"

/// How the phone's screens answer a password.
namespace PasswordMessage {

void show(Text* label, const char* text, Color color);
/// Off and on again, three times.
engine::Action blink();
/// Blinks the error in red and goes back to the prompt, ignoring input meanwhile.
void showError(Text* label, const char* error, const char* prompt);

}  // namespace PasswordMessage
