/*
 * Puts saving under stress: the game is killed at each write in turn, or meets a full disk, files
 * or folders it may not read, a second game on its folder, or a folder removed under it. The tests
 * compare the folder's whole contents before and after, since a save must be entirely old or
 * entirely new. Play that is to be killed runs in a child process; the other tests run the game in
 * this one, once saving at once and once in the background. Before the folder is read, background
 * saves have to be settled, or the comparison would race with the writer.
 */
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Common/FrameLayer.h"
#include "Manager/DataManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "constants/MessageConstants.h"
#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "tests/support/Faults.h"
#include "tests/support/GameTest.h"
#include "tests/support/KillSwitch.h"
#include "tools/replay/Walkthrough.h"
#include "tools/stress/Child.h"

namespace fs = std::filesystem;
using enum ItemType;
using enum ConditionType;

namespace {

/// Every file in a folder, by name.
using Contents = std::map<std::string, std::string>;

// A file that cannot be read still gets an entry, so it never looks the same as a file that is
// gone.
Contents contentsOf(const std::string& folder) {
    Contents contents;
    for (const fs::directory_entry& file : fs::directory_iterator(folder))
        contents[file.path().filename()] = engine::readFile(file.path()).value_or("(unreadable)");
    return contents;
}

// Empties the folder first, so files made since the snapshot vanish too. Empty contents therefore
// mean an empty folder.
void restore(const std::string& folder, const Contents& contents) {
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) fs::remove_all(file);
    for (const auto& [name, bytes] : contents) std::ofstream(folder + "/" + name, std::ios::binary) << bytes;
}

/// Plays in a process of its own, which may launch the game as well.
bool playApart(const std::string& folder, const std::function<void(Moves&)>& play) {
    const Child game([&] {
        Moves moves;
        moves.player.emplace(folder);
        play(moves);
    });
    return game.succeeds();
}

/// As a player who is not root: a file that forbids reading cannot be read.
void giveUpReadingEverything(bool givesUp) {
    // Version 3 of this interface passes 64 capabilities as two structures of 32 bits each, and
    // both bits used here lie in the first.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[2]{};
    syscall(SYS_capget, &header, capabilities);
    constexpr uint32_t OVERRIDES = 1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH;
    auto& effective = capabilities[0].effective;
    // Only the effective set changes. The permitted one keeps the rights, so they can be taken
    // back later, and a process that never had them gains none.
    effective = givesUp ? effective & ~OVERRIDES : effective | (capabilities[0].permitted & OVERRIDES);
    syscall(SYS_capset, &header, capabilities);
}

}  // namespace

using KilledSaveTest = SandboxTest;

TEST_F(KilledSaveTest, AChangeOfSeveralFilesIsFoundWholeOrNotAtAllWhereverItIsKilled) {
    // Each change runs in three parts: prepare is played once, while approach and change are
    // played anew for each kill. Whatever the game writes before the change proper belongs in
    // approach, or it would be counted among the steps.
    const struct {
        const char* what;
        Flags flags;
        /// Played once, and saved: the change starts from there.
        std::function<void(Moves&)> prepare;
        /// From the title up to the change, which begins with the first write or rename.
        std::function<void(Moves&)> approach, change;
        /// Whether the game is left in the classroom, which saves the play time and the touches on its own
        /// afterwards: the settings are then no part of the change.
        bool isLeftInClassroom = false;
    } changes[] = {
        {"a new game", clearedGame(),
         [](Moves& game) {
             game.enterClassroom();
             ProgressManager::getInstance()->provideIncentive();
             game.wait(3);
             game.player->background();
         },
         [](Moves& game) {
             game.enterClassroom();
             game.chooseInMenu(Constants::MenuLayer::RETRY);
         },
         [](Moves& game) {
             game.tap("FrameLayer:frame/Yes");
             game.wait(4);
         }},
        {"the ending's reset of the bonus phase",
         clearedGame() + Flags{used(SECOND_SCORE), got(SECOND_REMOTE), used(PENGUIN),
                               BONUS_TALL_LOCKER_SOLVED, DOG_LURED},
         // The first start with sound writes the settings.
         [](Moves&) { DataManager::getInstance(); }, [](Moves&) {},
         [](Moves& game) {
             engine::stage().show(SceneManager::getInstance()->scene(SceneType::CLEAR));
             game.wait(1);
         }},
        {"a tap that uses up an item and completes a step",
         Flags{TUTORIAL_SEEN, got(WRITING_BRUSH), used(INK)},
         // Entering the classroom the first time writes what it finds.
         [](Moves& game) { game.enterClassroom(); }, [](Moves& game) { game.enterClassroom(); },
         [](Moves& game) {
             const walkthrough::Step& write = walkthrough::step("write");
             for (const auto& move : write.moves) move(game);
             game.wait(5);
         },
         true},
    };

    for (const auto& [what, flags, prepare, approach, change, isLeftInClassroom] : changes) {
        restore(folder, {});
        writeFlags(folder, flags);
        ASSERT_TRUE(playApart(folder, prepare)) << what;
        // A start finishes or drops what was cut off.
        const auto startAgain = [&] {
            EXPECT_TRUE(playApart(folder, [](Moves&) {}));
            Contents contents = contentsOf(folder);
            // Taken out of both snapshots. As the first of them also refills the folder, each run
            // of such a change begins without this file.
            if (isLeftInClassroom) contents.erase("settings.json");
            return contents;
        };
        // Taken after a further start, so that anything a mere start writes is already in it and
        // does not pass for part of the change.
        const Contents before = startAgain();
        // Plays the change from the same beginning and kills it at the given write or rename. Step
        // 0 arms nothing and gives the undisturbed run.
        const auto isKilledAt = [&](int step) {
            restore(folder, before);
            const Child game([&] {
                Moves moves;
                moves.player.emplace(folder);
                approach(moves);
                // Armed only after the approach, so that step 1 is the first write of the change
                // itself.
                if (step > 0) KillSwitch::arm(folder, step);
                change(moves);
            });
            return game.isKilled();
        };
        ASSERT_FALSE(isKilledAt(0)) << what;
        const Contents after = startAgain();
        // If the change left no trace, each kill below would pass without proving anything.
        ASSERT_NE(after, before) << what;

        int step = 1;
        // Goes on until a run survives, which means the change has fewer writes than that step and
        // each of them has been tried.
        for (; isKilledAt(step); ++step) {
            const Contents found = startAgain();
            EXPECT_TRUE(found == before || found == after) << what << ", killed at write or rename " << step;
        }
        // The loop stops at the first step that did not kill, so a step above 4 means at least
        // four kills.
        EXPECT_GT(step, 4) << what << " makes too few writes to be a change of several files";
    }
}

/// Each in both ways of saving: at once, and in the background as the game that ships saves.
class SavesTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    // Set in the constructor, before a test body can launch the game.
    SavesTest() { savesInBackground = GetParam(); }

    /// What the folder holds once every change handed on has been written.
    Contents saved() const {
        engine::saves().settle();
        return contentsOf(folder);
    }

    /// The message frames on stage that say so.
    static int framesSaying(const std::string& text) {
        // Counts frames and does not just look for one, since the tests must tell a message shown
        // once from one shown for each failed save.
        int frames = 0;
        for (Node* node : SceneManager::getInstance()->currentScene->children()) {
            if (!dynamic_cast<FrameLayer*>(node)) continue;
            const auto* message = node->find(Constants::FrameLayer::NAME)
                                      ->child(Constants::FrameLayer::FRAME)
                                      ->child<Text>(Constants::FrameLayer::TEXT);
            frames += message->text() == text;
        }
        return frames;
    }
    static int failureFrames() { return framesSaying(MessageConstants::FrameLayer::SAVE_FAILED); }
};

INSTANTIATE_TEST_SUITE_P(, SavesTest, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "InTheBackground" : "AtOnce"; });

TEST_P(SavesTest, AFailedSaveIsShownOnceUntilOneWorksAndTheOldSaveStaysWhole) {
    start();
    const Contents before = saved();
    // Held in an optional so that the fault can end in mid-test and come back later.
    std::optional<Faults::FullDisk> full(std::in_place, 5);
    complete(LEVER_PULLED);
    complete(SCREEN_RAISED);
    // The failure has to happen before the wait, which gives the game time to put up its message.
    engine::saves().settle();
    wait(1);
    EXPECT_EQ(failureFrames(), 1);
    // Two saves failed but only one frame is up. The disk is given room again before anything else
    // is checked.
    full.reset();
    EXPECT_EQ(contentsOf(folder), before);
    // In the background, the two may be tried as one.
    EXPECT_GE(takeComplaints("cannot save Condition.csv"), 1);

    player->background();
    EXPECT_EQ(newFlags(), (Flags{LEVER_PULLED, SCREEN_RAISED})) << "the next save catches up";
    full.emplace(5);
    complete(SOBA_SERVED);
    engine::saves().settle();
    full.reset();
    wait(1);
    // The first frame is still on stage, so a second message makes two.
    EXPECT_EQ(failureFrames(), 2) << "once a save has worked, a failure is shown again";
    EXPECT_EQ(takeComplaints("cannot save Condition.csv"), 1);
}

TEST_P(SavesTest, ASaveFolderThatCannotBeMadeIsShownInPlay) {
    write("file", "");
    // The path leads through an ordinary file, so no folder can be made there, not even by root.
    player.emplace(pathOf("file/lastbell"));
    enterClassroom();
    wait(1);
    EXPECT_EQ(failureFrames(), 1);
    EXPECT_EQ(takeComplaints("cannot open the save folder"), 1);
    EXPECT_GE(takeComplaints("cannot save"), 1);
}

TEST_P(SavesTest, ASaveThatCannotBeReadStopsTheGameAndStaysAsItWas) {
    writeFlags(folder, {TUTORIAL_SEEN, got(KEY)});
    write("settings.json", "{}");
    fs::permissions(pathOf("Item.csv"), fs::perms::none);
    const Contents before = contentsOf(folder);
    // Given up just for the launch. Root would read the file in spite of its permissions, and the
    // comparison below needs that right again.
    giveUpReadingEverything(true);
    launch();
    giveUpReadingEverything(false);

    EXPECT_FALSE(player->hasStarted);
    ASSERT_EQ(player->device.messageBoxes.size(), 1u);
    const std::string message = player->device.messageBoxes[0].first;
    // The message has to name the file and the system's reason, so that the player can put it
    // right.
    EXPECT_NE(message.find(pathOf("Item.csv") + ": Permission denied"), message.npos) << message;
    EXPECT_EQ(takeComplaints("cannot read"), 1);
    EXPECT_EQ(contentsOf(folder), before);
    // The game must not help itself by changing the permissions.
    EXPECT_EQ(fs::status(pathOf("Item.csv")).permissions(), fs::perms::none);
}

TEST_P(SavesTest, ASecondGameOnTheSameFolderSaysSoAndLeavesItAlone) {
    start();
    const Contents before = saved();
    // Input comes from /dev/null so that the second game cannot wait for any, and its errors join
    // its output so that they can be read here.
    const std::string command =
        "'" + engine::executableDirectory() + "/replay' --save '" + folder + "' - </dev/null 2>&1";
    FILE* second = popen(command.c_str(), "r");
    std::string said(4096, 0);
    said.resize(fread(said.data(), 1, said.size(), second));
    const int status = pclose(second);

    // Tells an orderly refusal with exit code 1 from a crash or a kill.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(said.find("the game is already running on the save folder " + folder), said.npos) << said;
    EXPECT_EQ(saved(), before);
    complete(LEVER_PULLED);
    EXPECT_EQ(newFlags(), Flags{LEVER_PULLED}) << "the first game plays on";
}

TEST_P(SavesTest, AFolderRemovedAndMadeAgainIsGivenTheWholeSave) {
    start({got(KEY)});
    complete(LEVER_PULLED);
    const auto tables = [this] {
        Contents contents = saved();
        // The play time and the touches go on changing.
        EXPECT_TRUE(contents.erase("settings.json"));
        return contents;
    };
    const Contents before = tables();
    // Once the folder is missing altogether, and once an empty one has taken its place.
    for (const bool isMadeAgain : {false, true}) {
        fs::remove_all(folder);
        if (isMadeAgain) fs::create_directory(folder);
        // Opening the board and going back changes no table. They can all return only if the game
        // writes the whole save, not just what has changed.
        player->tap("HomeLayer:front/board");
        player->tap("GameScene:footer/back");
        EXPECT_EQ(tables(), before) << (isMadeAgain ? "made again" : "removed");
    }
    complete(SCREEN_RAISED);
    EXPECT_EQ(newFlags(), (Flags{LEVER_PULLED, SCREEN_RAISED}));
    EXPECT_EQ(failureFrames(), 0);
    // Takes the complaints without checking how many there were.
    takeComplaints("the save folder");
}

TEST_P(SavesTest, AnotherGameOnAFolderMadeAgainStopsThisOneSavingAndSaysSo) {
    start();
    // Called for its wait alone: no write may still be under way when the folder is removed.
    saved();
    fs::remove_all(folder);
    // Holds the new folder until the test ends, as a second game would.
    const engine::SaveFolder another(folder);
    complete(LEVER_PULLED);
    engine::saves().settle();
    wait(1);
    // A lost folder has a message of its own, which must replace the usual one about a failed
    // save.
    EXPECT_EQ(framesSaying(MessageConstants::FrameLayer::SAVES_LOST), 1);
    EXPECT_EQ(failureFrames(), 0);
    EXPECT_FALSE(fs::exists(folder + "/Condition.csv")) << "nothing of two games mixed";
    EXPECT_EQ(takeComplaints("another copy of the game plays on the save folder"), 1);
    EXPECT_GE(takeComplaints("cannot save"), 1);
}

TEST_P(SavesTest, ALockThatTheSystemRefusesIsSaidAndPlayedOn) {
    // Refused only while the game starts. It must play on without a lock, and warn the player that
    // nothing guards the saves.
    Faults::refuseLocks(ENOLCK);
    launch();
    Faults::refuseLocks(0);
    wait(6);
    EXPECT_EQ(framesSaying(MessageConstants::FrameLayer::SAVES_UNGUARDED), 1);
    EXPECT_EQ(takeComplaints("cannot lock the save folder " + folder + "/: No locks available"), 1);
    tap("FrameLayer:frame/Yes");
    enterClassroom();
    complete(LEVER_PULLED);
    EXPECT_TRUE(newFlags().contains(LEVER_PULLED));
}

TEST_P(SavesTest, AFolderThatCannotBeReadStopsTheGameAndStaysAsItWas) {
    writeFlags(folder, {TUTORIAL_SEEN});
    const Contents before = contentsOf(folder);
    // Without the right to read, the folder cannot be listed, though files in it can still be
    // opened by name. The game must not take this for an empty folder and begin anew.
    fs::permissions(folder, fs::perms::owner_write | fs::perms::owner_exec);
    giveUpReadingEverything(true);
    launch();
    giveUpReadingEverything(false);
    // Restored before the checks, which list the folder themselves.
    fs::permissions(folder, fs::perms::owner_all);

    EXPECT_FALSE(player->hasStarted);
    ASSERT_EQ(player->device.messageBoxes.size(), 1u);
    const std::string message = player->device.messageBoxes[0].first;
    EXPECT_NE(message.find("cannot read the save folder " + folder + "/: Permission denied"), message.npos)
        << message;
    EXPECT_EQ(takeComplaints("cannot read"), 1);
    EXPECT_EQ(contentsOf(folder), before);
}
