// Kills a game that does nothing but save, again and again, and checks what each restart finds. Now and
// then a second game starts on the same folder while the first one saves, and must refuse to play.

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <random>
#include <span>

#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Verbs.h"
#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"
#include "items/ItemListLayer.h"
#include "tests/support/Flags.h"
#include "tools/replay/Player.h"
#include "tools/stress/Child.h"
#include "tools/stress/Scratch.h"

namespace fs = std::filesystem;
using enum ItemType;

namespace {

enum class Kind { OTHER, EXCHANGE, ENDING, NEW_GAME };
constexpr std::array KIND_NAMES{"other steps", "exchanges", "endings", "new games"};

/// Something that the game saves, and what the flags are once it has: they must reach the disk either
/// all or not at all.
struct Step {
    std::function<void()> take;
    std::function<Flags(Flags)> change;
    Kind kind = Kind::OTHER;
};

Step adding(std::function<void()> take, const Flags& flags, Kind kind = Kind::OTHER) {
    return {std::move(take), [=](const Flags& before) { return before + flags; }, kind};
}

Step pickUp(ItemType item) {
    return adding([=] { ItemManager::getInstance()->addItem(item); }, {got(item)});
}

Step use(ItemType item) {
    return adding([=] { useUp(item); }, {used(item)});
}

Step trade(ItemType spent, ItemType gained) {
    return adding([=] { exchange({spent}, gained); }, {used(spent), got(gained)}, Kind::EXCHANGE);
}

Step solve(ConditionType lock) {
    return adding([=] { complete(lock); }, {lock});
}

bool isOfBonusPhase(const Flag& flag) {
    return flag >= ConditionType::TUTORIAL_SEEN ? isOfBonusPhase(static_cast<ConditionType>(flag.id))
                                                : isOfBonusPhase(static_cast<ItemType>(flag.id));
}

/// The ending marks the game cleared and starts the bonus phase afresh.
Step escape() {
    return {[] { engine::stage().show(SceneManager::getInstance()->scene(SceneType::CLEAR)); },
            [](Flags flags) {
                std::erase_if(flags, [](const Flag& flag) { return isOfBonusPhase(flag); });
                return flags + Flags{ConditionType::GAME_CLEARED};
            },
            Kind::ENDING};
}

/// It also sets the play time to 0, which each start before it sets to 1.
Step startNewGame() {
    return {[] { ProgressManager::getInstance()->resetAllData(); }, [](const Flags&) { return Flags{}; },
            Kind::NEW_GAME};
}

const Step STEPS[] = {
    pickUp(SHARPENER),
    solve(ConditionType::CABINET_3_SOLVED),
    pickUp(BROKEN_PENCIL),
    adding(
        [] {
            exchange({SHARPENER, BROKEN_PENCIL}, PENCIL);
        },
        {used(SHARPENER), used(BROKEN_PENCIL), got(PENCIL)}, Kind::EXCHANGE),
    use(PENCIL),
    pickUp(FISHING_ROD),
    solve(ConditionType::SHELF_1_SOLVED),
    trade(FISHING_ROD, FISH),
    pickUp(NET),
    trade(NET, PAPER_PLANE),
    trade(PAPER_PLANE, PAPER),
    solve(ConditionType::BACK_LOCKER_1_SOLVED),
    pickUp(DIRTY_ERASER),
    trade(DIRTY_ERASER, CLEAN_ERASER),
    use(FISH),
    pickUp(SECOND_BROOM),
    trade(SECOND_BROOM, SECOND_REMOTE),
    solve(ConditionType::EXIT_SOLVED),
    escape(),
    startNewGame(),
};
constexpr int STEP_COUNT = std::size(STEPS);

Flags flagsAfter(int steps) {
    Flags flags;
    for (const Step& step : std::span(STEPS).first(steps)) flags = step.change(flags);
    return flags;
}

/// What the game tells its killer, in memory that they share.
struct Progress {
    std::atomic<bool> hasLoaded;
    std::atomic<int> stepsSaved;
};

/// Which steps had reached the disk.
int checkWhatWasLoaded(const std::string& folder, int stepsSaved) {
    const Flags flags = readFlags(folder);
    // The step that was under way may have reached the disk.
    const bool isStepSaved = stepsSaved < STEP_COUNT && flags == flagsAfter(stepsSaved + 1);
    const int steps = stepsSaved + isStepSaved;
    if (flags != flagsAfter(steps))
        throw Player::Error("the restart after step " + std::to_string(steps) +
                            " found neither the old save nor the new one");

    for (const Flag& flag : flags) {
        const auto item = static_cast<ItemType>(flag.id);
        const bool isLoaded = flag >= ConditionType::TUTORIAL_SEEN
                                  ? isComplete(static_cast<ConditionType>(flag.id))
                                  : flags.contains(used(item)) ==
                                        !ItemManager::getInstance()->getItemListLayer()->getItemButton(item);
        if (!isLoaded) throw Player::Error("the restart has lost " + std::to_string(flag.id));
    }
    const DataManager* data = DataManager::getInstance();
    if (data->getHintCount() < steps - 1) throw Player::Error("a setting is lost");
    const bool isNewGameDue = steps >= STEP_COUNT - 1;
    if (isNewGameDue && (data->getTime() == 0) != (steps == STEP_COUNT))
        throw Player::Error("the play time and the tables are from different games");
    return steps;
}

/// Starts the game and checks what it finds, and then goes on saving if it is asked to.
void play(const std::string& folder, Progress& progress, bool savesUntilKilled) {
    failOnComplaints();
    // As the game that ships, which writes in the background.
    const Player player(folder, 1, nullptr, true);
    engine::stage().show(SceneManager::getInstance()->scene(SceneType::GAME));
    progress.stepsSaved = checkWhatWasLoaded(folder, progress.stepsSaved);
    if (!savesUntilKilled) return;
    DataManager::getInstance()->saveHintCount(progress.stepsSaved);
    if (progress.stepsSaved < STEP_COUNT) DataManager::getInstance()->saveTime(1);

    GameManager::getInstance()->setItemViewLayerFlg(true);  // or the close-ups would take most of the time
    progress.hasLoaded = true;
    while (progress.stepsSaved < STEP_COUNT) {
        STEPS[progress.stepsSaved].take();
        // One step at a time is under way, as a player's are.
        engine::saves().settle();
        DataManager::getInstance()->saveHintCount(++progress.stepsSaved);
    }
    pause();
}

/// A second game on the folder, which must refuse to start and leave it alone.
void startSecondGame(const std::string& folder) {
    engine::log::setSink([](engine::log::Level, const std::string&) {});  // it says why it refuses
    if (Player(folder).hasStarted) throw Player::Error("a second game has started on the same folder");
}

/// Whether a file was being written since then.
bool hasFreshDraft(const std::string& folder, fs::file_time_type since) {
    return std::ranges::any_of(fs::directory_iterator(folder), [&](const fs::directory_entry& file) {
        return file.path().extension() == ".new" && file.last_write_time() >= since;
    });
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 3) {
        std::cerr << "usage: stress-kills FOLDER_ON_A_DISK KILLS\n";
        return EXIT_FAILURE;
    }
    auto& progress =
        *new (mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            Progress{};
    std::mt19937 random;
    std::optional<Scratch> folder(arguments[1]);
    int kills = 0, amidSaves = 0, amidWrites = 0, games = 0, secondGames = 0;
    std::array<int, KIND_NAMES.size()> amidKinds{};

    while (amidSaves < std::atoi(arguments[2])) {
        const bool wasFinished = progress.stepsSaved == STEP_COUNT;
        progress.hasLoaded = false;
        const auto start = fs::file_time_type::clock::now();
        const Child game([&] { play(folder->path(), progress, true); });
        const auto deadline = start + std::chrono::seconds(20);
        while (!progress.hasLoaded && fs::file_time_type::clock::now() < deadline) usleep(50);
        if (random() % 8 == 0) {
            const Child second([&] { startSecondGame(folder->path()); });
            if (!second.succeeds()) return EXIT_FAILURE;
            ++secondGames;
        }
        usleep(random() % 50000);
        const int underWay = progress.stepsSaved;
        const bool wasAlive = game.kill() && progress.hasLoaded;
        ++kills;
        if (underWay < STEP_COUNT) {
            ++amidSaves;
            ++amidKinds[static_cast<size_t>(STEPS[underWay].kind)];
        }
        amidWrites += hasFreshDraft(folder->path(), start);
        if (!wasAlive) {
            std::cerr << "kill " << kills << " found the game ended, after step " << progress.stepsSaved
                      << '\n';
            return EXIT_FAILURE;
        }
        // A finished game is loaded, and so checked, once more before a new one takes its place.
        if (!wasFinished) continue;
        folder.emplace(arguments[1]);
        progress.stepsSaved = 0;
        ++games;
    }
    if (!Child([&] { play(folder->path(), progress, false); }).succeeds()) return EXIT_FAILURE;

    std::cout << kills << " kills in " << games << " games; " << amidSaves << " came while saving (";
    for (size_t kind = 0; kind < KIND_NAMES.size(); ++kind)
        std::cout << (kind ? ", " : "") << amidKinds[kind] << " in " << KIND_NAMES[kind];
    std::cout << "), and " << amidWrites << " left a file half-way; " << secondGames
              << " second games refused to start; nothing was lost\n";
}
