/*
 * Measures the bare window of Floor and the whole game in a real window, for time, load and
 * memory. The shorter trials build one or the other and read a stopwatch. playTwice puts its own
 * runFrame into the player, so that the replayed walkthrough drives the window and each frame is
 * timed on the way; the first round fills the figures, and the second shows what memory a further
 * game adds. watchTitle instead lets the window run its own loop and measures from a second
 * thread.
 */
#include "tools/benchmark/Trials.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <thread>

#include "engine/desktop/Speaker.h"
#include "engine/desktop/Window.h"
#include "tools/benchmark/Floor.h"
#include "tools/benchmark/Gauges.h"
#include "tools/replay/Walkthrough.h"

using namespace std::chrono_literals;

namespace {

/// The game with its window and its sound, as it ships.
struct WindowedGame {
    explicit WindowedGame(const std::string& saveDirectory) {
        if (!engine::openDisplay()) throw std::runtime_error("the benchmark needs a display");
        moves.player.emplace(saveDirectory, 1, &speaker, true);
        window.emplace(moves.player->application(), speaker);
        if (!window->isOpen()) throw std::runtime_error("the benchmark needs a window");
        // A frame of no game time puts up the first picture. timeFirstFrame counts on this, as it
        // does nothing but build the game.
        window->frame(0);
    }

    // The order of these members matters: the window is given the player's application and the
    // player the speaker, so the window has to be destroyed first and the speaker last.
    engine::Speaker speaker;
    Moves moves;
    std::optional<engine::Window> window;
};

/// Names what is being played, for the frames that take long.
using Announce = std::function<void(const char* moment)>;

/// From the launch, taking notes as a player would: as soon as the tutorial has shown how, and once more
/// halfway through.
void playWithNotes(Moves& game, const Announce& announce) {
    const auto steps = walkthrough::steps();
    const auto play = [&](std::span<const walkthrough::Step> some) {
        for (const walkthrough::Step& step : some) {
            announce(step.name);
            step.play(game);
        }
    };
    announce("the title and the tutorial");
    walkthrough::playFirst(game, 0);
    announce("the first note");
    game.takeNote("储物柜 1 22 444 5555");
    // An odd count leaves the extra step to the second half: of 7 steps, 3 are played here and 4
    // after the second note.
    play(steps.first(steps.size() / 2));
    announce("the second note");
    game.takeNote("2334447777?");
    play(steps.subspan(steps.size() / 2));
}

/// Keeps the slowest frames, each with what it did.
class SlowestFrames {
public:
    /// Describes the frame only if it is one of them.
    void note(double milliseconds, const std::function<std::string()>& describe) {
        // Until all places are taken, every frame gets in. After that it must beat the last and
        // fastest one kept, whose place it then takes: with 17 ms at the end, 18 ms gets in and 17
        // ms does not.
        if (kept_ == frames_.size() && milliseconds <= frames_.back().milliseconds) return;
        kept_ = std::min(kept_ + 1, frames_.size());
        SlowFrame& frame = frames_[kept_ - 1];
        frame.milliseconds = milliseconds;
        std::snprintf(frame.what.data(), frame.what.size(), "%s", describe().c_str());
        // Sorts just the places in use, so that the last of them is again the one to beat.
        std::ranges::sort(frames_.begin(), frames_.begin() + kept_, std::ranges::greater{},
                          &SlowFrame::milliseconds);
    }

    const std::array<SlowFrame, 8>& frames() const { return frames_; }

private:
    std::array<SlowFrame, 8> frames_{};
    size_t kept_ = 0;
};

std::string describe(const char* moment, float secondsIn, const std::string& top, bool opened,
                     double frameMilliseconds, const engine::Renderer::Work& drawing) {
    // What the four named parts leave over: 10 ms in all, with 1, 2, 3 and 1 for the parts, leaves
    // 3 for painting.
    const double painting =
        drawing.milliseconds - drawing.listing - drawing.comparing - drawing.waiting - drawing.uploading;
    char text[sizeof(SlowFrame::what)];
    std::snprintf(text, sizeof text,
                  "%s, %.1f s in; %s %s; %.1f ms in the window, of which drawing %.1f%s: listing %.1f, "
                  "comparing %.1f, waiting %.1f, uploading %.1f (%d pictures, %.2f Mpx), painting %.1f "
                  "(%d shapes, %d stretched, %.0f %% of the canvas)",
                  moment, secondsIn, top.c_str(), opened ? "opened" : "on top", frameMilliseconds,
                  drawing.milliseconds, drawing.heldBack ? ", held back" : "", drawing.listing,
                  drawing.comparing, drawing.waiting, drawing.uploading, drawing.uploads,
                  drawing.uploadedPixels / 1e6, painting, drawing.painted, drawing.stretched,
                  100 * drawing.redrawnShare);
    return text;
}

void startNewGame(Moves& game) {
    game.chooseInMenu("retry");
    game.tap("FrameLayer:frame/Yes");
    game.wait(1);
}

}  // namespace

double timeFloorsFirstFrame() {
    // Started before the floor is built, so that opening the window and loading the pictures
    // count.
    const Stopwatch sinceStart;
    Floor floor;
    floor.frame();
    return sinceStart.milliseconds();
}

double timeFloorsMedianFrame() {
    Floor floor;
    std::vector<float> frames(1000);
    for (float& milliseconds : frames) {
        const Stopwatch frame;
        floor.frame();
        milliseconds = frame.milliseconds();
    }
    // With 1000 frames this is the 500th fastest, not a mean of the middle two.
    return median(frames);
}

double timeFirstFrame(const std::string& saveDirectory) {
    const Stopwatch sinceStart;
    const WindowedGame game(saveDirectory);
    return sinceStart.milliseconds();
}

TitleFigures watchTitle(const std::string& saveDirectory) {
    WindowedGame game(saveDirectory);
    TitleFigures figures{};
    std::jthread watcher([&figures] {
        // The load is that of the whole process, so the watcher can sleep through the period while
        // the other threads are measured.
        const auto loadOver = [](std::chrono::seconds period) {
            const Stopwatch watch;
            std::this_thread::sleep_for(period);
            return watch.load();
        };
        figures.fadingLoad = loadOver(2s);
        std::this_thread::sleep_for(4s);  // the name comes in
        figures.stillLoad = loadOver(5s);
        figures.memory = peakResidentMegabytes();
        // The event ends run on the main thread, which would otherwise go on until someone closed
        // the window.
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    game.window->run();
    // Joined by hand, because the watcher writes into `figures` and must be done before they are
    // returned.
    watcher.join();
    return figures;
}

PlayFigures playTwice(const std::string& saveDirectory) {
    WindowedGame game(saveDirectory);
    Player& player = *game.moves.player;
    std::vector<float> frames, drawnFrames;
    SlowestFrames slowest;
    std::map<std::string, int> overlong;
    bool isFirstRound = true;
    const char* moment = "";
    double momentStart = 0;
    std::string lastTop;
    const Announce announce = [&](const char* name) {
        moment = name;
        // Game time, not the wall clock: the seconds told for a slow frame are those of the
        // replay.
        momentStart = player.device.time;
    };

    // From the end of one frame to the end of the next, so that whatever a touch sets off counts too. What
    // the benchmark notes about a frame comes after that, and is not counted.
    Stopwatch frame;
    player.runFrame = [&](float seconds) {
        // Compared with the count after the frame, this tells whether a new picture was shown. A
        // frame without one goes into `frames` but not into `drawnFrames`.
        const uint64_t shownBefore = game.window->picturesShown();
        const Stopwatch inWindow;
        if (!game.window->frame(seconds)) throw std::runtime_error("the window was closed");
        const double windowMilliseconds = inWindow.milliseconds();
        const float milliseconds = frame.milliseconds();
        // Emptied in both rounds, so that calls do not pile up and weigh on the memory readings.
        player.activity.calls.clear();
        if (isFirstRound) {
            frames.push_back(milliseconds);
            if (game.window->picturesShown() > shownBefore) drawnFrames.push_back(milliseconds);
            std::string top = player.top();
            // lastTop starts empty, so the first frame counts as opened if anything is on top.
            const bool opened = top != lastTop;
            if (milliseconds > FRAME) ++overlong[top];
            slowest.note(milliseconds, [&] {
                return describe(moment, float(player.device.time - momentStart), top, opened,
                                windowMilliseconds, game.window->renderer().lastWork());
            });
            lastTop = std::move(top);
        }
        // As in play, a frame held back for pictures is followed by a wait for the next, while the loaders
        // go on; nobody would wait so, were it not held back.
        if (game.window->renderer().lastWork().heldBack && milliseconds < FRAME) {
            // Sleeps for the rest of the frame only. The sleep is in no figure, as the stopwatch
            // is made anew after it.
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(FRAME - milliseconds));
        }
        // A new Stopwatch reads both clocks as it is made. This has to stay the last step, or the
        // notes above would count towards the next frame.
        frame = {};
    };

    playWithNotes(game.moves, announce);
    PlayFigures figures{};
    figures.frames = frames.size();
    figures.drawnFrames = drawnFrames.size();
    // median and percentile work on copies, so the lists keep their order. Neither list may be
    // empty here.
    figures.medianFrame = median(frames);
    figures.medianDrawnFrame = median(drawnFrames);
    figures.slowFrame = percentile(frames, 0.99);
    figures.slowDrawnFrame = percentile(drawnFrames, 0.99);
    // A share of 1 takes the last index, and so the maximum.
    figures.slowestFrame = percentile(frames, 1);
    figures.memoryAfterFirstRound = residentMegabytes();
    figures.slowest = slowest.frames();
    // The map is ordered by name, so its pairs are copied out to be sorted by count: A 2 and B 5
    // become `B 5, A 2`.
    std::vector<std::pair<std::string, int>> views(overlong.begin(), overlong.end());
    std::ranges::sort(views, std::ranges::greater{}, &std::pair<std::string, int>::second);
    std::string byView;
    for (const auto& [view, count] : views)
        byView += (byView.empty() ? "" : ", ") + view + " " + std::to_string(count);
    // The text is cut to the size of the array, which loses the views with the fewest overlong
    // frames first.
    std::snprintf(figures.overlongByView.data(), figures.overlongByView.size(), "%s", byView.c_str());

    // From here on the lists above stay as they are, so that they add nothing between the two
    // memory readings.
    isFirstRound = false;
    startNewGame(game.moves);
    playWithNotes(game.moves, [](const char*) {});
    figures.memoryAfterSecondRound = residentMegabytes();
    // The peak is that of the process since its start, so it covers both rounds and whatever ran
    // before them.
    figures.peakMemory = peakResidentMegabytes();
    return figures;
}
