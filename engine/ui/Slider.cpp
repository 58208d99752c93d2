#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LoadingBar::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

void LoadingBar::adjust(DrawState& state) const {
    const Rect filled = state.toCanvas(Rect{{}, {size().width * percent_ / 100, size().height}});
    state.clip = filled.intersected(state.clip.value_or(filled));
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    child<LoadingBar>("fill")->setPercent(percent_);
    child("knob")->setX(size().width * percent_ / 100);
}

Rect Slider::touchArea() const {
    // At either end half of the knob sticks out, and can be gripped like the rest of it.
    const Node* knob = find("knob");
    const float overhang = knob ? knob->size().width / 2 : 0;
    return {{-overhang, 0}, {size().width + 2 * overhang, size().height}};
}

void Slider::follow(Phase phase, const Touch& touch) {
    if (phase != Phase::Began && phase != Phase::Moved) return;
    const float x = toCanvas().inverse()(touch.location).x;
    if (size().width > 0) setPercent(std::lround(std::clamp(x / size().width, 0.f, 1.f) * 100));
}

}  // namespace engine
