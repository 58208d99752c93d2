#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shows its picture from the left, up to a percentage.
class LoadingBar : public Widget {
public:
    int percent() const { return percent_; }
    void setPercent(int percent);

protected:
    void adjust(DrawState& state) const override;

private:
    int percent_ = 0;
};

/// A percentage that follows the finger, shown by a loading bar "fill" and a child "knob".
class Slider : public Widget {
public:
    int percent() const { return percent_; }
    void setPercent(int percent);

protected:
    Rect touchArea() const override;
    void follow(Phase phase, const Touch& touch) override;

private:
    int percent_ = 0;
};

}  // namespace engine
