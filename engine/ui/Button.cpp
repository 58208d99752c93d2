#include "engine/ui/Button.h"

#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr auto TITLE = "title";
constexpr float HELD_BRIGHTNESS = 0.82f;

}  // namespace

std::string Button::title() {
    return child<Text>(TITLE)->text();
}

void Button::setTitle(const std::string& title) {
    child<Text>(TITLE)->setText(title);
}

void Button::adjust(DrawState& state) const {
    if (isHeld()) state.brightness *= HELD_BRIGHTNESS;
}

}  // namespace engine
