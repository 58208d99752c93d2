#include "tools/benchmark/Trials.h"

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
        window->frame(0);
    }

    engine::Speaker speaker;
    Moves moves;
    std::optional<engine::Window> window;
};

/// From the launch, taking notes as a player would: as soon as the tutorial has shown how, and once more
/// halfway through.
void playWithNotes(Moves& game) {
    const auto steps = walkthrough::steps();
    walkthrough::playFirst(game, 0);
    game.takeNote("储物柜 1 22 444 5555");
    for (const walkthrough::Step& step : steps.first(steps.size() / 2)) step.play(game);
    game.takeNote("2334447777?");
    for (const walkthrough::Step& step : steps.subspan(steps.size() / 2)) step.play(game);
}

void startNewGame(Moves& game) {
    game.chooseInMenu("retry");
    game.tap("FrameLayer:frame/Yes");
    game.wait(1);
}

}  // namespace

double timeFloorsFirstFrame() {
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
        const auto loadOver = [](std::chrono::seconds period) {
            const Stopwatch watch;
            std::this_thread::sleep_for(period);
            return watch.load();
        };
        figures.fadingLoad = loadOver(2s);
        std::this_thread::sleep_for(4s);  // the name comes in
        figures.stillLoad = loadOver(5s);
        figures.memory = peakResidentMegabytes();
        SDL_Event quit{SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    game.window->run();
    watcher.join();
    return figures;
}

PlayFigures playTwice(const std::string& saveDirectory) {
    WindowedGame game(saveDirectory);
    Player& player = *game.moves.player;
    std::vector<float> frames, drawnFrames;
    bool isFirstRound = true;

    // From the end of one frame to the end of the next, so that whatever a touch sets off counts too.
    Stopwatch frame;
    player.runFrame = [&](float seconds) {
        const uint64_t shownBefore = game.window->picturesShown();
        if (!game.window->frame(seconds)) throw std::runtime_error("the window was closed");
        const float milliseconds = std::exchange(frame, {}).milliseconds();
        player.activity.calls.clear();
        if (!isFirstRound) return;
        frames.push_back(milliseconds);
        if (game.window->picturesShown() > shownBefore) drawnFrames.push_back(milliseconds);
    };

    playWithNotes(game.moves);
    PlayFigures figures{};
    figures.frames = frames.size();
    figures.drawnFrames = drawnFrames.size();
    figures.medianFrame = median(frames);
    figures.medianDrawnFrame = median(drawnFrames);
    figures.slowFrame = percentile(frames, 0.99);
    figures.slowDrawnFrame = percentile(drawnFrames, 0.99);
    figures.slowestFrame = percentile(frames, 1);
    figures.memoryAfterFirstRound = residentMegabytes();

    isFirstRound = false;
    startNewGame(game.moves);
    playWithNotes(game.moves);
    figures.memoryAfterSecondRound = residentMegabytes();
    figures.peakMemory = peakResidentMegabytes();
    return figures;
}
