/*
 * Passes typed text, drafts and keys on to the input that has the focus, decoding UTF-8 on the
 * way.
 */
#include "engine/input/Keyboard.h"

#include "engine/core/Utf8.h"

namespace engine {

void Keyboard::release(const TextInput& input) {
    // An input that has already lost the focus to another must not take it from that one.
    if (focus_ == &input) focus_ = nullptr;
}

std::optional<Rect> Keyboard::caret() const {
    return focus_ ? std::optional(focus_->caretOnCanvas()) : std::nullopt;
}

void Keyboard::type(std::string_view text) {
    if (focus_) focus_->insert(utf8::decode(text));
}

void Keyboard::compose(std::string_view draft) {
    if (focus_) focus_->compose(utf8::decode(draft));
}

void Keyboard::press(Key key) {
    if (focus_) focus_->press(key);
}

}  // namespace engine
