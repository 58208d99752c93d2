#pragma once

#include <array>
#include <string>

// Each trial opens a window, and needs a process of its own. Times are in milliseconds, loads in per cent of
// a core, and memory is resident megabytes.

double timeFloorsFirstFrame();
double timeFloorsMedianFrame();

double timeFirstFrame(const std::string& saveDirectory);

struct TitleFigures {
    double fadingLoad, stillLoad, memory;
};

/// Leaves the title alone, in real time.
TitleFigures watchTitle(const std::string& saveDirectory);

/// One frame at 60 Hz.
constexpr double FRAME = 16.7;

/// One of the slowest frames, and what happened in it.
struct SlowFrame {
    double milliseconds;
    std::array<char, 320> what;
};

struct PlayFigures {
    size_t frames, drawnFrames;
    double medianFrame, medianDrawnFrame;
    /// What 99 % of the frames stay within.
    double slowFrame, slowDrawnFrame;
    double slowestFrame;
    double peakMemory, memoryAfterFirstRound, memoryAfterSecondRound;
    /// Of the first round, slowest first.
    std::array<SlowFrame, 8> slowest;
    /// The views on top in the frames that took longer than one, with how many such frames each.
    std::array<char, 480> overlongByView;
};

/// Plays both phases as fast as the frames come, writing on the memo on the way, and then a new game of
/// both phases again.
PlayFigures playTwice(const std::string& saveDirectory);
