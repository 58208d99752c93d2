// Measures the game in a real window, beside a bare SDL window on the same machine, and fails if a figure
// misses its target. It saves beside the program, so that a real disk is part of the figures.

#include <sys/mman.h>

#include <cstdio>

#include "engine/resources/Files.h"
#include "tools/benchmark/Gauges.h"
#include "tools/benchmark/Trials.h"
#include "tools/stress/Child.h"
#include "tools/stress/Scratch.h"

namespace {

constexpr int STARTS = 9;
/// The pictures that happen to be kept differ a little from one round to the next.
constexpr double MEMORY_SLACK = 2;

template <class Trial>
auto inChild(Trial trial) {
    using Result = decltype(trial());
    void* shared = mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const bool succeeded = Child([&] { new (shared) Result(trial()); }).succeeds();
    const Result result = *static_cast<Result*>(shared);
    munmap(shared, sizeof(Result));
    if (!succeeded) throw std::runtime_error("a trial has failed");
    return result;
}

template <class Trial>
auto onEmptySave(Trial trial) {
    const Scratch folder(engine::executableDirectory());
    return inChild([&] { return trial(folder.path()); });
}

class Report {
public:
    void note(const char* name, double value, const char* unit) {
        std::printf("%-42s %8.2f %s\n", name, value, unit);
    }

    void check(const char* name, double value, const char* unit, double target) {
        const bool isMet = value <= target;
        std::printf("%-42s %8.2f %-2s   at most %7.2f   %s\n", name, value, unit, target,
                    isMet ? "ok" : "MISSED");
        isAllMet &= isMet;
    }

    bool isAllMet = true;
};

void measureStart(Report& report) {
    // In turns, so that whatever else the machine is doing weighs on both alike.
    std::vector<float> floor, game;
    for (int start = 0; start < STARTS; ++start) {
        floor.push_back(inChild(timeFloorsFirstFrame));
        game.push_back(onEmptySave(timeFirstFrame));
    }
    report.note("floor: first frame", median(floor), "ms");
    report.check("first frame", median(game), "ms", 3 * median(floor));
}

void measureTitle(Report& report) {
    const TitleFigures title = onEmptySave(watchTitle);
    report.check("share of a core during the title's fade", title.fadingLoad, "%", 30);
    report.check("share of a core while the picture is still", title.stillLoad, "%", 2);
    report.check("resident at the title", title.memory, "MB", 64);
}

void measurePlay(Report& report) {
    const double floor = inChild(timeFloorsMedianFrame);
    const PlayFigures play = onEmptySave(playTwice);
    report.note("floor: median frame", floor, "ms");
    std::printf("the whole game takes %zu frames, of which %zu change the picture\n", play.frames,
                play.drawnFrames);
    report.check("median frame", play.medianFrame, "ms", 2 * floor);
    report.note("  of those that change the picture", play.medianDrawnFrame, "ms");
    report.check("99 % of frames within", play.slowFrame, "ms", FRAME);
    std::printf("  longer ones, by the view on top: %s\n", play.overlongByView.data());
    report.note("  of those that change the picture", play.slowDrawnFrame, "ms");
    // Two frames at 60 Hz: a hitch that a player would see.
    report.check("slowest frame", play.slowestFrame, "ms", 2 * FRAME);
    for (const SlowFrame& frame : play.slowest) {
        if (frame.milliseconds > 0) std::printf("  %6.2f ms  %s\n", frame.milliseconds, frame.what.data());
    }
    report.check("most ever resident", play.peakMemory, "MB", 128);
    report.note("resident after the whole game", play.memoryAfterFirstRound, "MB");
    report.check("resident after a second round", play.memoryAfterSecondRound, "MB",
                 play.memoryAfterFirstRound + MEMORY_SLACK);
}

}  // namespace

int main() try {
    // The sound is decoded and mixed as ever, but at this speed nobody wants to hear it.
    setenv("SDL_AUDIODRIVER", "dummy", false);
    failOnComplaints();

    Report report;
    measureStart(report);
    measureTitle(report);
    measurePlay(report);
    return report.isAllMet ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return EXIT_FAILURE;
}
