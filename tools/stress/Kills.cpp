// Kills a game that does nothing but save, again and again, and checks what each restart finds.

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <span>

#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Verbs.h"
#include "engine/scene/Stage.h"
#include "items/ItemListLayer.h"
#include "tests/support/Flags.h"
#include "tools/replay/Player.h"
#include "tools/stress/Child.h"
#include "tools/stress/Scratch.h"

namespace fs = std::filesystem;
using enum ItemType;

namespace {

/// Something that the game saves, and the flags that it must set either all or not at all.
struct Step {
    std::function<void()> take;
    Flags flags;
};

Step pickUp(ItemType item) {
    return {[=] { ItemManager::getInstance()->addItem(item); }, {got(item)}};
}

Step use(ItemType item) {
    return {[=] { useUp(item); }, {used(item)}};
}

Step trade(ItemType spent, ItemType gained) {
    return {[=] { exchange({spent}, gained); }, {used(spent), got(gained)}};
}

Step solve(ConditionType lock) {
    return {[=] { complete(lock); }, {lock}};
}

const Step STEPS[] = {
    pickUp(SHARPENER),
    solve(ConditionType::CABINET_3_SOLVED),
    pickUp(BROKEN_PENCIL),
    {[] {
         exchange({SHARPENER, BROKEN_PENCIL}, PENCIL);
     },
     {used(SHARPENER), used(BROKEN_PENCIL), got(PENCIL)}},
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
};
constexpr int STEP_COUNT = std::size(STEPS);

Flags flagsAfter(int steps) {
    Flags flags;
    for (const Step& step : std::span(STEPS).first(steps)) flags = flags + step.flags;
    return flags;
}

/// What the game tells its killer, in memory that they share.
struct Progress {
    std::atomic<bool> hasLoaded;
    std::atomic<int> stepsSaved;
};

void checkWhatWasLoaded(int steps) {
    const Flags flags = flagsAfter(steps);
    for (const Flag& flag : flags) {
        const auto item = static_cast<ItemType>(flag.id);
        const bool isLoaded = flag >= ConditionType::TUTORIAL_SEEN
                                  ? isComplete(static_cast<ConditionType>(flag.id))
                                  : flags.contains(used(item)) ==
                                        !ItemManager::getInstance()->getItemListLayer()->getItemButton(item);
        if (!isLoaded) throw Player::Error("the restart has lost " + std::to_string(flag.id));
    }
    if (DataManager::getInstance()->getHintCount() < steps - 1) throw Player::Error("a setting is lost");
}

void saveUntilKilled(const std::string& folder, Progress& progress) {
    failOnComplaints();
    const Player player(folder);
    engine::stage().show(SceneManager::getInstance()->scene(SceneType::GAME));
    checkWhatWasLoaded(progress.stepsSaved);
    DataManager::getInstance()->saveHintCount(progress.stepsSaved);

    GameManager::getInstance()->setItemViewLayerFlg(true);  // or the close-ups would take most of the time
    progress.hasLoaded = true;
    while (progress.stepsSaved < STEP_COUNT) {
        STEPS[progress.stepsSaved].take();
        DataManager::getInstance()->saveHintCount(++progress.stepsSaved);
    }
    pause();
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
    int kills = 0, amidSaves = 0, amidWrites = 0, games = 0;

    while (amidSaves < std::atoi(arguments[2])) {
        const bool wasFinished = progress.stepsSaved == STEP_COUNT;
        progress.hasLoaded = false;
        const auto start = fs::file_time_type::clock::now();
        const Child game([&] { saveUntilKilled(folder->path(), progress); });
        const auto deadline = start + std::chrono::seconds(20);
        while (!progress.hasLoaded && fs::file_time_type::clock::now() < deadline) usleep(50);
        usleep(random() % 50000);
        const bool wasAlive = game.kill() && progress.hasLoaded;
        ++kills;
        amidSaves += progress.stepsSaved < STEP_COUNT;
        amidWrites += hasFreshDraft(folder->path(), start);

        // The step that was under way may have reached the disk.
        const Flags saved = readFlags(folder->path());
        if (progress.stepsSaved < STEP_COUNT && saved == flagsAfter(progress.stepsSaved + 1))
            ++progress.stepsSaved;
        if (!wasAlive || saved != flagsAfter(progress.stepsSaved)) {
            std::cerr << "kill " << kills << (wasAlive ? " broke the save" : " found no game running")
                      << " after step " << progress.stepsSaved << '\n';
            return EXIT_FAILURE;
        }
        // A finished game is loaded once more before a new one takes its place.
        if (!wasFinished) continue;
        folder.emplace(arguments[1]);
        progress.stepsSaved = 0;
        ++games;
    }
    std::cout << kills << " kills in " << games << " games; " << amidSaves << " came while saving, and "
              << amidWrites << " left a file half-way; nothing was lost\n";
}
