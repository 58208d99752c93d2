#include "phone/PasswordMessage.h"

#include "Manager/Verbs.h"

namespace PasswordMessage {

void show(Text* label, const char* text, Color color) {
    label->setColor(color);
    label->setText(text);
}

engine::Action blink() {
    return repeat(3, sequence(fadeOut(0.1), fadeIn(0.1)));
}

void showError(Text* label, const char* error, const char* prompt) {
    ignoreInput(1.5);
    label->run(sequence(after(0.2, [=] { show(label, error, Color::RED); }), blink()));
    label->run(after(1.5, [=] { show(label, prompt, Color::BLACK); }));
}

}  // namespace PasswordMessage
