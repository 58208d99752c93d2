#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

enum class Key { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Escape };

/// Something to type into.
class TextInput {
public:
    virtual ~TextInput() = default;

    virtual void insert(std::u32string_view text) = 0;
    /// What an input method has so far, in place of what it had before. It is not yet part of the text.
    virtual void compose(std::u32string_view draft) = 0;
    virtual void press(Key key) = 0;
    virtual Rect caretOnCanvas() const = 0;
};

/// Hands what is typed, as UTF-8, to the one input that has the focus. Without one it is dropped.
class Keyboard {
public:
    void focus(TextInput& input) { focus_ = &input; }
    /// An input must give up the focus before it goes.
    void release(const TextInput& input);
    bool isOpen() const { return focus_; }
    /// Where an input method should offer its candidates; nothing while the keyboard is not open.
    std::optional<Rect> caret() const;

    void type(std::string_view text);
    void compose(std::string_view draft);
    void press(Key key);

private:
    TextInput* focus_ = nullptr;
};

Keyboard& keyboard();

}  // namespace engine
