// Plays the game from a save in the middle of it through save folders that are odd or that fail in ways
// that kills do not reach. README.md tells what each trial breaks and what it checks.

#include <linux/capability.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "Common/FrameLayer.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "constants/Constants.h"
#include "constants/MessageConstants.h"
#include "engine/resources/Files.h"
#include "engine/resources/Settings.h"
#include "engine/ui/Text.h"
#include "items/ItemListLayer.h"
#include "tests/support/Flags.h"
#include "tests/support/KillSwitch.h"
#include "tools/replay/Walkthrough.h"
#include "tools/stress/Child.h"
#include "tools/stress/CommitRecord.h"
#include "tools/stress/Scratch.h"

namespace fs = std::filesystem;
namespace Message = MessageConstants::FrameLayer;
using enum ItemType;
using Contents = std::map<std::string, std::string>;

namespace {

/// The save is the game's after the sharpener is taken. The trial then sharpens the pencil, which is an
/// exchange, and rubs the note with it.
constexpr size_t STEPS_BEFORE = 13;
constexpr size_t STEPS_PLAYED = 2;
constexpr const char* TABLES[] = {"Item.csv", "Condition.csv", "Hint.csv"};
constexpr auto SETTINGS = "settings.json";
constexpr auto RECORD = "unfinished-save";

struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

void expect(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

/// Every entry by name: a file by its bytes, a link by its target, a folder by what it holds.
Contents contentsOf(const std::string& folder) {
    Contents contents;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_symlink()) {
            contents[name] = "link to " + fs::read_symlink(entry).string();
        } else if (entry.is_directory()) {
            contents[name] = "folder of " + std::to_string(contentsOf(entry.path()).size());
        } else {
            contents[name] = engine::readFile(entry.path()).value_or("(unreadable)");
        }
    }
    return contents;
}

Contents tablesIn(Contents tables) {
    std::erase_if(tables, [](const auto& file) { return !file.first.ends_with(".csv"); });
    return tables;
}

Contents tablesOf(const std::string& folder) {
    return tablesIn(contentsOf(folder));
}

void restore(const std::string& folder, const Contents& contents) {
    for (const auto& [name, bytes] : contents) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

/// The save that each trial starts from, and the one that the trial leaves when nothing is odd.
struct Saves {
    Scratch midGame, played;
    Contents before, after;
    Flags flagsBefore, flagsAfter;
};
/// Kills made by the switch, across the trials.
int kills = 0;

/// Made by the first process and held by a pointer, so that no child's end removes its folders.
Saves* saves = nullptr;

/// Lets one process wait until another has come so far. It tells too when that one has ended instead.
class Gate {
public:
    Gate() {
        if (pipe(ends_) != 0) throw std::runtime_error("cannot make a pipe");
    }
    Gate(const Gate&) = delete;
    ~Gate() {
        for (const int end : ends_) close(end);
    }
    void open() const { expect(::write(ends_[1], "", 1) == 1, "cannot open a gate"); }
    /// Once the process that opens it has started: then its end is the only one, and the gate tells when it
    /// has ended.
    void await() {
        close(std::exchange(ends_[1], -1));
        char byte;
        expect(::read(ends_[0], &byte, 1) == 1, "the other game has ended before it came so far");
    }

private:
    int ends_[2];
};

/// How a game is launched: after `before`, and killed by the switch at that write or rename in its folder.
struct Launch {
    int killAt = 0;
    std::function<void()> before = nullptr;
};

/// The game in a process of its own, which saves in the background as the game that ships does. It fails
/// if `play` throws or the game logs an error, and the trial fails unless the process ends by itself; or
/// by the switch, if it has one.
class Game {
public:
    Game(const std::string& folder, const std::function<void(Moves&)>& play, const Launch& launch = {})
        : child_([&] {
              std::vector<std::string> said;
              std::optional<std::string> error;
              engine::log::setSink([&](engine::log::Level level, const std::string& line) {
                  if (level >= engine::log::Level::Warning) said.push_back(line);
                  if (level == engine::log::Level::Error && !error) error = line;
              });
              try {
                  if (launch.before) launch.before();
                  if (launch.killAt) KillSwitch::arm(folder, launch.killAt);
                  Moves game;
                  game.player.emplace(folder, 1, nullptr, true);
                  // A failure comes to light before the next touch, however fast the writer is, so that a
                  // message frame takes the same touch in every run.
                  game.player->beforeTouch = [] {
                      engine::saves().settle();
                      engine::saves().together([] {});
                  };
                  play(game);
                  expect(!error, "the game logged an error: " + error.value_or(""));
              } catch (...) {
                  for (const std::string& line : said) std::cerr << "  the game logged: " << line << '\n';
                  throw;
              }
          }) {}

    /// False if the switch killed it.
    bool endsWell() const {
        const int status = child_.status();
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return false;
        if (WIFSIGNALED(status))
            throw Failure("the game died of signal " + std::to_string(WTERMSIG(status)) + " (" +
                          strsignal(WTERMSIG(status)) + ")");
        expect(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the game failed");
        return true;
    }

private:
    Child child_;
};

void play(const std::string& folder, const std::function<void(Moves&)>& moves, const Launch& launch = {}) {
    expect(Game(folder, moves, launch).endsWell(), "the game was killed");
}

void enter(Moves& game) {
    expect(game.player->hasStarted, "the game refused to start");
    game.enterClassroom();
}

std::span<const walkthrough::Step> trialSteps() {
    return walkthrough::mainGame().subspan(STEPS_BEFORE, STEPS_PLAYED);
}

/// Those steps of the trial that are not taken yet.
void playTrial(Moves& game, size_t count = STEPS_PLAYED) {
    for (const walkthrough::Step& step : trialSteps().first(count)) {
        if (!step.goal.isSet()) step.play(game);
    }
}

/// A message frame that comes up in the middle of a step takes the touch that was meant for the step.
void playPastFrame(Moves& game, size_t count = STEPS_PLAYED) {
    try {
        playTrial(game, count);
    } catch (const Player::Error&) {
    }
}

/// The message frames on stage that say so.
int framesSaying(const std::string& text) {
    int frames = 0;
    for (engine::Node* node : SceneManager::getInstance()->currentScene->children()) {
        if (!dynamic_cast<FrameLayer*>(node)) continue;
        const auto* message = node->find(Constants::FrameLayer::NAME)
                                  ->child(Constants::FrameLayer::FRAME)
                                  ->child<engine::Text>(Constants::FrameLayer::TEXT);
        frames += message->text() == text;
    }
    return frames;
}

/// Waits for what is handed on to be written, and for a failure to come to light.
void settle(Moves& game) {
    engine::saves().settle();
    game.wait(1);
}

// The trials. Each starts from a copy of the save in the middle of the game.

struct Trial {
    Trial() { restore(save.path(), saves->before); }
    std::string pathOf(const std::string& name) const { return save.path() + "/" + name; }
    Scratch save;
};

void fileSizeLimit() {
    const Trial trial;
    play(trial.save.path(), [&](Moves& game) {
        enter(game);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // As `prlimit --fsize=512` sets it from outside: smaller than a table.
        const rlimit small{512, roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
        playPastFrame(game, 1);
        settle(game);
        expect(framesSaying(Message::SAVE_FAILED) == 1, "the player was not told of the failed save");
        expect(tablesOf(trial.save.path()) == tablesOf(saves->midGame.path()), "the old save has changed");
        setrlimit(RLIMIT_FSIZE, &roomy);
        game.tap("FrameLayer:frame/Yes");
        game.wait(1.5);
        if (game.player->find("ItemViewLayer:itemViewLayer/close")) game.closeItem();
        game.backToClassroom();
        playTrial(game);
    });
    expect(tablesOf(trial.save.path()) == tablesOf(saves->played.path()), "the save did not catch up");
}

void folderRemoved(bool isMadeAgain) {
    const Trial trial;
    play(trial.save.path(), [&](Moves& game) {
        enter(game);
        playTrial(game, 1);
        engine::saves().settle();
        fs::remove_all(trial.save.path());
        if (isMadeAgain) fs::create_directory(trial.save.path());
        playTrial(game);
        settle(game);
        expect(framesSaying(Message::SAVE_FAILED) == 0, "a save failed");
    });
    expect(tablesOf(trial.save.path()) == tablesOf(saves->played.path()), "the folder lacks the whole save");
    expect(fs::exists(trial.pathOf(SETTINGS)), "the settings are lost");
}

/// The folder is removed and made again while the first copy plays, and a second copy starts on it; the
/// first then saves, while the second plays on or after it has ended.
void secondCopy(bool isSecondPlaying) {
    const Trial trial;
    Gate firstReady, firstGoes;
    const Game first(trial.save.path(), [&](Moves& game) {
        enter(game);
        playTrial(game, 1);
        engine::saves().settle();
        firstReady.open();
        firstGoes.await();
        playPastFrame(game);
        settle(game);
        if (isSecondPlaying)
            expect(framesSaying(Message::SAVES_LOST) == 1,
                   "the first copy did not say that it saves no more");
    });
    firstReady.await();

    fs::remove_all(trial.save.path());
    fs::create_directory(trial.save.path());
    Gate secondReady, secondGoes;
    const Game second(trial.save.path(), [&](Moves& game) {
        enter(game);
        game.readTutorial();
        engine::saves().settle();
        secondReady.open();
        secondGoes.await();
        game.player->background();
    });
    secondReady.await();
    if (!isSecondPlaying) {
        secondGoes.open();
        expect(second.endsWell(), "the second copy was killed");
    }
    const Contents ofSecond = contentsOf(trial.save.path());
    firstGoes.open();
    expect(first.endsWell(), "the first copy was killed");
    const Contents found = contentsOf(trial.save.path());
    if (isSecondPlaying) {
        expect(found == ofSecond, "the first copy has written into the second one's folder");
        secondGoes.open();
        expect(second.endsWell(), "the second copy was killed");
        expect(tablesOf(trial.save.path()) == tablesIn(ofSecond), "the second copy lost its save");
    } else {
        const Contents tables = tablesOf(trial.save.path());
        expect(tables == tablesOf(saves->played.path()) || tables == tablesIn(ofSecond),
               "two games are mixed");
    }
}

void danglingLink(const char* table) {
    const Trial trial;
    const std::string target = trial.save.path() + ".unmounted/" + table;
    fs::remove(trial.pathOf(table));
    fs::create_symlink(target, trial.pathOf(table));
    play(trial.save.path(), [&](Moves& game) {
        enter(game);
        game.player->background();
    });
    const std::string copy = trial.pathOf(table + std::string(".damaged"));
    expect(fs::is_symlink(copy) && fs::read_symlink(copy) == target, "the link was not kept aside");
    expect(fs::is_regular_file(fs::symlink_status(trial.pathOf(table))), "no table took the link's place");
    for (const char* other : TABLES) {
        if (other != table)
            expect(saves->before.at(other) == contentsOf(trial.save.path()).at(other),
                   "an intact table is lost");
    }
}

/// Rows of the items that the trial neither starts nor ends with, and cells of theirs that are neither 0
/// nor 1: they must count as not got. The broken pencil, which is got and not used yet, keeps its got.
void flagCells() {
    const Trial trial;
    std::string items = saves->before.at("Item.csv");
    const std::string oddCells[] = {"x", std::string(1, '\0'), "2", "-1", " 1", "true"};
    std::vector<ItemType> oddItems{DIRTY_ERASER};
    const auto replace = [&](const std::string& row, const std::string& by) {
        const size_t at = items.find("\n" + row + "\n");
        expect(at != items.npos, "the save lacks the row " + row);
        items.replace(at + 1, row.size(), by);
    };
    replace("1017,0,0", "1017,x,0");
    for (int id = 1001, odd = 1; odd < static_cast<int>(std::size(oddCells)); ++id) {
        const std::string row = std::to_string(id) + ",0,0";
        if (id == 1017 || items.find("\n" + row + "\n") == items.npos) continue;
        replace(row, std::to_string(id) + "," + oddCells[odd++] + ",0");
        oddItems.push_back(ItemType{id});
    }
    replace("1023,1,0", "1023,1,x");
    std::string conditions = saves->before.at("Condition.csv");
    conditions.replace(conditions.rfind(",0\n"), 3, ",2\n");
    trial.save.write("Item.csv", items);
    trial.save.write("Condition.csv", conditions);

    play(trial.save.path(), [&](Moves& game) {
        enter(game);
        for (const ItemType item : oddItems)
            expect(!isGot(item), "an item whose cell is odd counts as got: " + std::to_string(int(item)));
        expect(!ItemManager::getInstance()->getItemListLayer()->getItemButton(DIRTY_ERASER),
               "the dirty eraser is in the bar");
        expect(isGot(BROKEN_PENCIL) && !isUsed(BROKEN_PENCIL), "the intact cell of a row is lost");
        playTrial(game);
    });
    const Contents found = contentsOf(trial.save.path());
    expect(found.contains("Item.csv.damaged") && found.at("Item.csv.damaged") == items,
           "the damaged items were not kept");
    expect(found.contains("Condition.csv.damaged") && found.at("Condition.csv.damaged") == conditions,
           "the damaged conditions were not kept");
    expect(tablesOf(trial.save.path()) == tablesOf(saves->played.path()),
           "the trial was not saved as it was played");
}

constexpr const char* ODD_FOLDERS[] = {"unfinished-save",   "unfinished-save.new", "Item.csv.new",
                                       "Condition.csv.new", "Hint.csv.new",        "settings.json.new"};

void makeOddFolders(const Trial& trial) {
    for (const char* name : ODD_FOLDERS) {
        fs::create_directory(trial.pathOf(name));
        std::ofstream(trial.pathOf(name) + "/inside") << "kept";
    }
}

void expectOddFoldersKept(const Trial& trial) {
    for (const char* name : ODD_FOLDERS) {
        expect(!fs::exists(trial.pathOf(name)), std::string("the folder ") + name + " is still in the way");
        expect(engine::readFile(trial.pathOf(name + std::string(".damaged/inside"))) == "kept",
               std::string("the folder ") + name + " was not kept aside whole");
    }
}

void oddFolders() {
    const Trial trial;
    makeOddFolders(trial);
    play(trial.save.path(), [&](Moves& game) {
        enter(game);
        playTrial(game);
        settle(game);
        expect(framesSaying(Message::SAVE_FAILED) == 0, "a save failed");
    });
    expectOddFoldersKept(trial);
    expect(tablesOf(trial.save.path()) == tablesOf(saves->played.path()), "the trial was not saved");
}

/// Every value that a comma follows before the cut was read whole, and must be kept.
void truncatedSettings(size_t cut) {
    const Trial trial;
    const std::string whole = saves->before.at(SETTINGS), truncated = whole.substr(0, cut);
    trial.save.write(SETTINGS, truncated);
    play(trial.save.path(), [&](Moves& game) {
        const engine::Settings::Values values = engine::Settings::parse(whole).value();
        for (const auto& [key, value] : values) {
            const size_t comma = whole.find_first_of(",}", whole.find('"' + key + '"'));
            if (whole[comma] == ',' && comma < cut)
                expect(engine::settings().integer(key) == value,
                       "the whole value of " + key + " is lost, cut after byte " + std::to_string(cut));
        }
        enter(game);
        game.player->background();
    });
    // Cut off after its last value, the file may still be whole.
    const bool isDamaged = !engine::Settings::parse(truncated);
    expect(!isDamaged || engine::readFile(trial.pathOf(SETTINGS + std::string(".damaged"))) == truncated,
           "the damaged settings were not kept, cut after byte " + std::to_string(cut));
    expect(tablesOf(trial.save.path()) == tablesOf(saves->midGame.path()), "a table has changed");
}

/// As a player who is not root, who cannot read a folder of mode 0300.
void giveUpReadingEverything() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[2]{};
    syscall(SYS_capget, &header, capabilities);
    constexpr uint32_t OVERRIDES = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    capabilities[0].effective &= ~OVERRIDES;
    capabilities[0].permitted &= ~OVERRIDES;
    syscall(SYS_capset, &header, capabilities);
}

void unreadableFolder() {
    const Trial trial;
    fs::permissions(trial.save.path(), fs::perms::owner_write | fs::perms::owner_exec);
    play(trial.save.path(),
         [&](Moves& game) {
             expect(!game.player->hasStarted, "the game started on a folder that it cannot read");
             const auto& boxes = game.player->device.messageBoxes;
             expect(
                 boxes.size() == 1 && boxes[0].first.find("cannot read the save folder") != std::string::npos,
                 "the player was not told why the game does not start");
         },
         {.before = giveUpReadingEverything});
    fs::permissions(trial.save.path(), fs::perms::owner_all);
    expect(contentsOf(trial.save.path()) == saves->before, "the save has changed");
}

/// A record of the played tables, or damage to it: only a whole one is finished.
std::string wholeRecord() {
    return commitRecordOf(
        {{"Item.csv", saves->after.at("Item.csv")}, {"Condition.csv", saves->after.at("Condition.csv")}});
}

void commitRecord(const std::string& record) {
    const Trial trial;
    trial.save.write(RECORD, record);
    play(trial.save.path(), [&](Moves& game) {
        enter(game);
        game.player->background();
    });
    const Contents found = contentsOf(trial.save.path());
    expect(!found.contains(RECORD), "the record was left in place");
    Contents expected = saves->before;
    if (record == wholeRecord()) {
        expect(!found.contains(RECORD + std::string(".damaged")), "a whole record was dropped");
        expected["Item.csv"] = saves->after.at("Item.csv");
        expected["Condition.csv"] = saves->after.at("Condition.csv");
    } else {
        expect(found.contains(RECORD + std::string(".damaged")) &&
                   found.at(RECORD + std::string(".damaged")) == record,
               "the damaged record was not kept");
    }
    for (const char* table : TABLES)
        expect(found.at(table) == expected.at(table), std::string(table) + " is not as the record leaves it");
}

std::vector<std::string> commitRecords() {
    std::string wrongSum = commitRecordOf({{"Item.csv", "hello"}});
    wrongSum[wrongSum.find('\n') - 1] ^= 1;
    const std::string whole = wholeRecord();
    return {"Item.csv\n5\nhello\n", wrongSum, whole.substr(0, whole.size() / 2), whole};
}

/// Every flag that the tables of a save can hold.
Flags possibleFlags() {
    return clearedGame() + saves->flagsBefore + saves->flagsAfter;
}

/// Kills the game at its `step`th write or rename in a folder that starts odd, and then checks that the
/// next start finds the old save or the new one, and can play the trial on to the save that it leaves
/// when nothing is odd. False once the trial has run through before the step.
bool killedWhilePlaying(const std::function<void(const Trial&)>& makeOdd,
                        const std::function<void(const Trial&)>& checkOdd, int step) {
    const Trial trial;
    makeOdd(trial);
    const Game killed(trial.save.path(),
                      [](Moves& game) {
                          enter(game);
                          playTrial(game);
                      },
                      {.killAt = step});
    if (killed.endsWell()) return false;
    ++kills;

    play(trial.save.path(), [&](Moves& game) {
        enter(game);
        Flags loaded;
        for (const Flag& flag : possibleFlags()) {
            if (flag.isSet()) loaded.insert(flag);
        }
        expect(std::ranges::includes(loaded, saves->flagsBefore) &&
                   std::ranges::includes(saves->flagsAfter, loaded),
               "the restart found neither the old save nor a newer one");
        const Flags exchanged{used(SHARPENER), used(BROKEN_PENCIL), got(PENCIL)};
        const auto isSet = [&](const Flag& flag) { return loaded.contains(flag); };
        expect(std::ranges::all_of(exchanged, isSet) || std::ranges::none_of(exchanged, isSet),
               "the restart found half an exchange");
        playTrial(game);
    });
    checkOdd(trial);
    expect(tablesOf(trial.save.path()) == tablesOf(saves->played.path()),
           "the trial was not saved in the end");
    return true;
}

/// At each step up to `last`, or to the end of the trial.
void killedWhilePlaying(const std::function<void(const Trial&)>& makeOdd,
                        const std::function<void(const Trial&)>& checkOdd, const std::vector<int>& steps) {
    for (const int step : steps) {
        if (!killedWhilePlaying(makeOdd, checkOdd, step)) return;
    }
}

void prepare() {
    saves = new Saves;
    play(saves->midGame.path(), [](Moves& game) { walkthrough::playFirst(game, STEPS_BEFORE); });
    saves->before = contentsOf(saves->midGame.path());
    restore(saves->played.path(), saves->before);
    play(saves->played.path(), [](Moves& game) {
        enter(game);
        playTrial(game);
    });
    saves->after = contentsOf(saves->played.path());
    saves->flagsBefore = readFlags(saves->midGame.path());
    saves->flagsAfter = readFlags(saves->played.path());
}

}  // namespace

int main(int count, char** arguments) {
    const bool isLong = count == 2 && arguments[1] == std::string("--long");
    if (count > 1 && !isLong) {
        std::cerr << "usage: stress-odd [--long]\n";
        return EXIT_FAILURE;
    }
    std::vector<std::pair<std::string, std::function<void()>>> trials{
        {"a file-size limit", fileSizeLimit},
        {"the folder removed", [] { folderRemoved(false); }},
        {"the folder removed and made again", [] { folderRemoved(true); }},
        {"a second copy on the folder made again", [] { secondCopy(true); }},
        {"a second copy that has ended", [] { secondCopy(false); }},
        {"flag cells neither 0 nor 1", flagCells},
        {"folders in the way of drafts and records", oddFolders},
        {"a folder of mode 0300", unreadableFolder},
    };
    for (const char* table :
         isLong ? std::vector(std::begin(TABLES), std::end(TABLES)) : std::vector{"Hint.csv"})
        trials.emplace_back(std::string("a dangling link for ") + table, [=] { danglingLink(table); });

    try {
        prepare();
    } catch (const Failure& failure) {
        std::cerr << "FAILED to make the save in the middle of the game: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    const std::string settings = saves->before.at(SETTINGS);
    std::vector<size_t> cuts{settings.find(',') + 1, settings.size() / 2, settings.size() - 2};
    if (isLong) {
        cuts.clear();
        for (size_t cut = 1; cut < settings.size(); ++cut) cuts.push_back(cut);
    }
    trials.emplace_back("a truncated settings.json", [=] {
        for (const size_t cut : cuts) truncatedSettings(cut);
    });
    trials.emplace_back("a commit record that is not whole, and a whole one", [] {
        for (const std::string& record : commitRecords()) commitRecord(record);
    });

    std::vector<int> steps{1, 4, 9};
    if (isLong) {
        steps.clear();
        for (int step = 1; step < 1000; ++step) steps.push_back(step);
    }
    const auto noCheck = [](const Trial&) {};
    trials.emplace_back("kills with folders in the way",
                        [=] { killedWhilePlaying(makeOddFolders, expectOddFoldersKept, steps); });
    trials.emplace_back("kills with a whole record left", [=] {
        killedWhilePlaying([](const Trial& trial) { trial.save.write(RECORD, wholeRecord()); }, noCheck,
                           steps);
    });
    trials.emplace_back("kills with a record of garbage left", [=] {
        killedWhilePlaying([](const Trial& trial) { trial.save.write(RECORD, "Item.csv\n5\nhello\n"); },
                           [](const Trial& trial) {
                               expect(fs::exists(trial.pathOf(RECORD + std::string(".damaged"))),
                                      "the record was not kept");
                           },
                           steps);
    });

    std::cout << "the save in the middle of the game holds " << saves->flagsBefore.size()
              << " flags, and the trial adds " << (saves->flagsAfter - saves->flagsBefore).size() << '\n';
    int failures = 0;
    for (const auto& [name, run] : trials) {
        try {
            run();
            std::cout << "held: " << name << '\n';
        } catch (const Failure& failure) {
            std::cout << "FAILED: " << name << ": " << failure.what() << '\n';
            ++failures;
        }
    }
    std::cout << trials.size() - failures << " of " << trials.size() << " trials held, with " << kills
              << " kills at a write or a rename\n";
    delete saves;
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}
