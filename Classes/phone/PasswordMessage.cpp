/*
 * Writes a message and its English caption together, with the caption found through the label's
 * parent, so a label must have a `CAPTION` sibling.
 */
#include "phone/PasswordMessage.h"

#include "Manager/Verbs.h"
#include "constants/ObjectConstants.h"

namespace PasswordMessage {
namespace {

Text* captionOf(Text* label) {
    return label->parent()->child<Text>(ObjectName::CAPTION);
}

}  // namespace

void show(Text* label, const Line& line) {
    label->setText(line.text);
    captionOf(label)->setText(line.english);
}

void show(Text* label, const Line& line, Color color) {
    label->setColor(color);
    show(label, line);
}

void blink(Text* label) {
    for (Text* text : {label, captionOf(label)}) text->run(repeat(3, sequence(fadeOut(0.1), fadeIn(0.1))));
}

void showError(Text* label, const Line& error, const Line& prompt) {
    ignoreInput(1.5);
    // The blinking runs from 0.2 to 0.8 seconds, and the prompt returns at 1.5, just as input
    // does.
    label->run(after(0.2, [=] {
        show(label, error, Color::RED);
        blink(label);
    }));
    label->run(after(1.5, [=] { show(label, prompt, Color::BLACK); }));
}

}  // namespace PasswordMessage
