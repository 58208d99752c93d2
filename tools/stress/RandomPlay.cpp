// Random play from saved states all along the game. README.md tells what a round checks.

#include <set>

#include "Manager/Animator.h"
#include "Manager/MemoManager.h"
#include "Manager/SceneManager.h"
#include "Manager/TimeManager.h"
#include "engine/scene/Stage.h"
#include "framework/GameScene.h"
#include "items/BonusListLayer.h"
#include "phone/PowerManager.h"
#include "screens/MemoLayer.h"
#include "tests/support/Flags.h"
#include "tests/support/SaveCounter.h"
#include "tools/replay/Walkthrough.h"
#include "tools/stress/Child.h"
#include "tools/stress/Monkey.h"
#include "tools/stress/Scratch.h"

namespace fs = std::filesystem;

namespace {

constexpr int TOUCHES_A_ROUND = 1000;

void start(Moves& game, const Flags& state, const Scratch& save, uint32_t seed) {
    failOnComplaints();
    writeFlags(save.path(), state);
    game.player.emplace(save.path(), seed);
    game.enterClassroom();
    game.readTutorial();
    if (BonusListLayer::getGingerCount() < BonusListLayer::gingerTotal) return;
    game.waitUntil("the ending", [&] { return game.top() == "ClearScene"; });
    game.waitForInput();
    game.watchEnding();
    game.enterClassroom();
}

/// Plays whatever is still to do in this phase of the game, and its ending.
void finishPhase(Moves& game) {
    for (const walkthrough::Step& step : isCleared() ? walkthrough::bonusPhase() : walkthrough::mainGame()) {
        try {
            if (!step.goal.isSet()) step.play(game);
        } catch (const Player::Error&) {
            // The visit may first have played out what an earlier step had left undone, such as a door's
            // opening.
            game.wait(10);
            game.backToClassroom();
            step.play(game);
        }
    }
}

void keep(const Flags& state, const std::string& folder) {
    fs::create_directory(folder);
    writeFlags(folder, state);
}

/// Every state that is on the disk after some frame of the walkthrough, in the middle of a step too.
std::vector<Flags> statesAlongTheGame() {
    const Scratch save, copies;
    const auto copy = [&](size_t number) { return copies.path() + "/" + std::to_string(number); };
    const Child walk([&] {
        Moves game;
        start(game, {}, save, 1);
        const SaveCounter items(save.path()), conditions(save.path());
        size_t count = 0;
        game.player->afterFrame = [&] {
            if (items.savesOf("Item.csv") + conditions.savesOf("Condition.csv") > 0)
                keep(readFlags(save.path()), copy(count++));
        };
        finishPhase(game);
        finishPhase(game);
    });
    if (!walk.succeeds()) return {};

    std::vector<Flags> states{Flags{}};
    for (size_t number = 0; fs::exists(copy(number)); ++number) states.push_back(readFlags(copy(number)));
    return states;
}

/// Plays properly for that many frames, so that the monkey can take over in the middle of anything.
void playOn(Moves& game, int frames) {
    struct TimeIsUp {};
    game.player->afterFrame = [&] {
        if (--frames < 0) throw TimeIsUp{};
    };
    try {
        finishPhase(game);
    } catch (const TimeIsUp&) {
    }
    game.player->afterFrame = nullptr;
}

int objectsInNewPlayScene(Moves& game) {
    // These are made on first use, and would pass for leaks.
    Animator::getInstance(), MemoManager::getInstance(), PowerManager::getInstance(),
        TimeManager::getInstance();
    engine::stage().show(SceneManager::getInstance()->scene(SceneType::GAME));
    game.wait(3);
    return engine::Object::liveCount();
}

/// Leaves in `stopped` what was saved at the monkey's last touch.
void playRound(const Flags& state, uint32_t seed, const Scratch& save, const Scratch& stopped) {
    Moves game;
    start(game, state, save, seed);
    const int objectsBefore = objectsInNewPlayScene(game);
    playOn(game, std::mt19937(seed)() % (30 * 60));

    Monkey monkey(game, seed);
    monkey.play(TOUCHES_A_ROUND);
    writeFlags(stopped.path(), readFlags(save.path()));
    monkey.findClassroom();

    // The memo keeps its strokes for as long as the scene lasts.
    if (Node* memo = GameScene::current()->find(MemoLayer::NAME)) memo->removeFromParent();
    const int inClassroom = engine::Object::liveCount() - objectsBefore;
    const int inNewScene = objectsInNewPlayScene(game) - objectsBefore;
    if (inClassroom != 0 || inNewScene != 0) {
        throw Player::Error(std::to_string(inClassroom) + " objects are left over in the classroom, and " +
                            std::to_string(inNewScene) + " in a new play scene");
    }
}

bool canBeFinished(const Flags& state) {
    const Scratch save;
    const Child walk([&] {
        Moves game;
        start(game, state, save, 1);
        finishPhase(game);
    });
    return walk.succeeds();
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: stress-random FIRST_ROUND ROUNDS\n";
        return EXIT_FAILURE;
    }
    const int first = std::atoi(arguments[1]), rounds = std::atoi(arguments[2]);
    const std::vector<Flags> states = statesAlongTheGame();
    if (states.empty()) return EXIT_FAILURE;

    std::set<Flags> finished;
    int failures = 0;
    for (int round = first; round < first + rounds; ++round) {
        const Scratch save, stopped;
        const Flags& state = states[std::mt19937(~round)() % states.size()];
        bool isSound = Child([&] { playRound(state, round, save, stopped); }).succeeds();

        const Flags reached = readFlags(stopped.path());
        if (isSound && finished.insert(reached).second && !canBeFinished(reached)) {
            std::cerr << "cannot finish from:";
            for (const Flag& flag : reached) std::cerr << ' ' << flag << ',';
            std::cerr << '\n';
            isSound = false;
        }
        if (!isSound) std::cerr << "round " << round << " failed\n";
        failures += !isSound;
    }
    std::cout << rounds << " rounds of " << TOUCHES_A_ROUND << " touches from " << states.size()
              << " states; " << finished.size() << " different saves played to the end; " << failures
              << " failed\n";
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
