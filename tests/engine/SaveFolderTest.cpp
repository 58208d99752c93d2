/*
 * Runs the same checks on a save folder that writes at once and on one that writes from a thread
 * of its own. Tests hand changes on with write or together, wait for them with settle, and compare
 * the files on the disk, what read answers and how often a failure was told. Faults makes the
 * system refuse space, renames, syncs or locks for a while. A look at the disk before settle would
 * race with the background writer.
 */
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "tests/support/Faults.h"
#include "tests/support/SandboxTest.h"

namespace fs = std::filesystem;

/// A save folder of its own, written at once or in the background, as the game that ships writes.
class SaveFolderTest : public SandboxTest, public testing::WithParamInterface<bool> {
protected:
    SaveFolderTest() { open(); }

    /// As the next run of the game does.
    void open() {
        // The old folder has to go first: its end finishes what is due, and two open at once would
        // count as two copies of the game.
        saves.reset();
        saves.emplace(pathOf("saves"), GetParam());
        // Notes the thread with each call, so a test can check both how often and where a failure
        // is told.
        saves->onFailure = [this] {
            toldOn.push_back(std::this_thread::get_id());
            return true;
        };
    }
    std::string onDisk(const std::string& name) const { return read("saves/" + name); }
    /// What a frame does at its end: tells of a failure that has come to light.
    void nextFrame() {
        // An empty change writes nothing, but it gives the folder the occasion to call onFailure
        // on this thread.
        saves->together([] {});
    }

    std::optional<engine::SaveFolder> saves;
    std::vector<std::thread::id> toldOn;
};

INSTANTIATE_TEST_SUITE_P(, SaveFolderTest, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "InTheBackground" : "AtOnce"; });

TEST_P(SaveFolderTest, KeepsOrderAndOneChangeAndTriesAFailedOneAgain) {
    saves->together([&] {
        saves->write("a", "1");
        saves->write("b", "2");
    });
    for (const char* bytes : {"3", "4", "5"}) saves->write("a", bytes);
    saves->settle();
    EXPECT_EQ(onDisk("a"), "5") << "the last write wins";
    EXPECT_EQ(onDisk("b"), "2");

    {
        // The fault lasts as long as this block, so settle has to come inside it; otherwise the
        // writer might start only once there is space again.
        const Faults::FullDisk full;
        saves->together([&] {
            saves->write("a", "a long change");
            saves->write("b", "6");
        });
        saves->settle();
    }
    EXPECT_TRUE(saves->isFailing());
    nextFrame();
    nextFrame();
    EXPECT_EQ(toldOn, std::vector{std::this_thread::get_id()}) << "once, on the thread that hands changes on";
    EXPECT_EQ(onDisk("a") + onDisk("b"), "52") << "nothing of the change reached the disk";
    EXPECT_EQ(saves->read("a").bytes, "a long change") << "what the folder will hold";
    EXPECT_GE(takeComplaints("cannot save a, b"), 1);

    // The failed change to a and b is still owed, so this one write has to bring all three files
    // to the disk.
    saves->write("c", "7");
    saves.reset();  // which finishes what is due
    EXPECT_EQ(onDisk("a") + onDisk("b") + onDisk("c"), "a long change67") << "the next save tries it again";
    EXPECT_FALSE(fs::exists(pathOf("saves/unfinished-save")));
}

TEST_P(SaveFolderTest, AFailureIsToldAgainOnceASaveHasWorkedThoughItWorkedUnseen) {
    if (!GetParam()) GTEST_SKIP() << "only a writer of its own can make and fail saves between two looks";
    {
        const Faults::FullDisk full;
        saves->write("a", "1 failed");
        saves->settle();
    }
    nextFrame();
    ASSERT_EQ(toldOn.size(), 1u);

    // The writer makes the next save while this thread looks away, and fails the one after it.
    Faults::holdRenames(true);
    // The writer is held in the rename of this save while the next one is handed on, and the disk
    // is full before the hold is lifted. That fixes the order: "2 made" gets through and "3
    // failed" does not.
    saves->write("a", "2 made");
    Faults::awaitHeldRename();
    saves->write("b", "3 failed");
    {
        const Faults::FullDisk full;
        Faults::holdRenames(false);
        saves->settle();
    }
    EXPECT_EQ(onDisk("a"), "2 made");
    nextFrame();
    EXPECT_EQ(toldOn.size(), 2u) << "a new run of failures";
    EXPECT_GE(takeComplaints("cannot save"), 2);
}

TEST_P(SaveFolderTest, ReadsWhatItWillHoldSoThatNoWriteIsTakenForNoChange) {
    saves->write("a", "old");
    // Each round ends with "old" on the disk. A folder that compared the second write with the
    // disk while "new" was still under way would take it for no change, skip it and be left with
    // "new".
    for (int round = 0; round < 200; ++round) {
        saves->write("a", "new");
        ASSERT_EQ(saves->read("a").bytes, "new") << round;
        saves->write("a", "old");
        saves->settle();
        ASSERT_EQ(onDisk("a"), "old") << round;
    }
    fs::remove(pathOf("saves/a"));
    EXPECT_EQ(saves->read("a").bytes, "old") << "the folder is read once, at the start";
}

TEST_P(SaveFolderTest, AChangeThatThrowsIsDroppedAndHoldsNothingBack) {
    const auto failingChange = [&] {
        saves->together([&] {
            saves->write("a", "half");
            throw std::runtime_error("a bug");
        });
    };
    saves->together([&] {
        saves->write("b", "before");
        // The failing change is nested in one that goes on. Only the inner write of a is dropped;
        // b, written earlier in the outer change, still reaches the disk.
        EXPECT_THROW(failingChange(), std::runtime_error);
    });
    saves->write("c", "after");
    saves->settle();
    EXPECT_FALSE(fs::exists(pathOf("saves/a")));
    EXPECT_EQ(saves->read("a").state, engine::SavedFile::State::Missing);
    EXPECT_EQ(onDisk("b") + onDisk("c"), "beforeafter");
}

TEST_P(SaveFolderTest, WhatFailsInPlayIsAFailedSaveAndTheNextOneCatchesUp) {
    // Made and lifted by plain calls: with no more files, the sanitizers cannot check a virtual one.
    std::optional<Faults::NoMoreFiles> noMoreFiles;
    std::optional<Faults::FullDisk> fullDisk;
    const struct {
        const char* what;
        std::function<void(bool)> fault;
    } faults[] = {
        {"a process that may open no more files",
         [&](bool isOn) { isOn ? (void)noMoreFiles.emplace() : noMoreFiles.reset(); }},
        {"a folder that cannot be synced", [](bool isOn) { Faults::refuseFolderSync(isOn); }},
        {"a full disk", [&](bool isOn) { isOn ? (void)fullDisk.emplace() : fullDisk.reset(); }},
    };
    for (int round = 0; const auto& [what, fault] : faults) {
        const std::string change = "change " + std::to_string(++round);
        fault(true);
        // Asked during the fault but judged after it. A name that was not there has to be Missing,
        // even in the round where no file can be opened.
        const engine::SavedFile::State unknown = saves->read("unknown").state;
        saves->write("a", change);
        saves->settle();
        fault(false);
        EXPECT_EQ(unknown, engine::SavedFile::State::Missing) << what;
        EXPECT_TRUE(saves->isFailing()) << what;
        // Failing is no refusal: the folder still takes writes, and the write of b below brings
        // the failed a along.
        EXPECT_FALSE(saves->refusal()) << what;
        nextFrame();
        EXPECT_EQ(toldOn.size(), 1u) << what;
        EXPECT_GE(takeComplaints("cannot save a"), 1) << what;

        saves->write("b", change);
        saves->settle();
        nextFrame();
        EXPECT_FALSE(saves->isFailing()) << what;
        EXPECT_EQ(onDisk("a") + onDisk("b"), change + change) << what;
        toldOn.clear();
    }
}

TEST_P(SaveFolderTest, AChangeCutOffIsFinishedWhateverItsFilesAreCalledAndHowLargeTheyAre) {
    // Larger together than a save file may be; and a table called as the old record's last line was.
    const std::string large(700'000, 'x'), larger(800'000, 'y');
    saves->together([&] {
        saves->write("Item.csv", "old");
        saves->write("end", "old");
    });
    saves->settle();
    // With only this rename refused, the new Item.csv gets into place while end stays old, which
    // is a change cut in two.
    Faults::refuseRenameTo("end");
    saves->together([&] {
        saves->write("Item.csv", large);
        saves->write("end", larger);
    });
    saves->settle();
    Faults::refuseRenameTo("");
    EXPECT_EQ(onDisk("Item.csv"), large) << "the change was cut off half-way";
    EXPECT_EQ(onDisk("end"), "old");
    EXPECT_GE(takeComplaints("cannot save Item.csv, end"), 1);

    saves.reset();
    // No settle follows, so the change has to be complete once the constructor returns.
    saves.emplace(pathOf("saves"), GetParam());
    EXPECT_EQ(onDisk("end"), larger) << "the next start finishes it";
    EXPECT_EQ(onDisk("Item.csv"), large);
    EXPECT_FALSE(fs::exists(pathOf("saves/unfinished-save")));
}

TEST_P(SaveFolderTest, ARecordThatIsNotWholeIsDroppedAndKeptAndOddFilesInTheWayAreMovedAside) {
    // Closed while files are put in its way, because the folder looks at them when it starts.
    saves.reset();
    write("saves/Item.csv", "intact");
    // As a record looked before it had a length and a checksum.
    write("saves/unfinished-save", "Item.csv\n5\nhello\nend\n");
    // A directory cannot be written as a file, so the save further down would fail if these kept
    // their names.
    for (const char* folder : {"unfinished-save.new", "Item.csv.new", "end.new"})
        fs::create_directory(pathOf("saves/") + folder);
    open();
    EXPECT_EQ(onDisk("Item.csv"), "intact");
    EXPECT_EQ(onDisk("unfinished-save.damaged"), "Item.csv\n5\nhello\nend\n");
    for (const char* folder : {"unfinished-save.new", "Item.csv.new", "end.new"})
        EXPECT_TRUE(fs::is_directory(pathOf("saves/") + folder + ".damaged")) << folder;
    EXPECT_EQ(takeComplaints("dropped a save"), 1);

    saves->together([&] {
        saves->write("Item.csv", "new");
        saves->write("end", "new");
    });
    saves->settle();
    EXPECT_FALSE(saves->isFailing());
    EXPECT_EQ(onDisk("Item.csv") + onDisk("end"), "newnew");
}

TEST_P(SaveFolderTest, AFolderThatGoesIsMadeAgainWholeUnlessAnotherCopyHoldsIt) {
    saves->together([&] {
        saves->write("a", "1");
        saves->write("b", "2");
    });
    saves->settle();
    const struct {
        const char* what;
        std::function<void()> lose;
    } losses[] = {
        {"emptied", [&] { fs::remove(pathOf("saves/a")), fs::remove(pathOf("saves/b")); }},
        {"removed", [&] { fs::remove_all(pathOf("saves")); }},
        {"removed and made again",
         [&] { fs::remove_all(pathOf("saves")), fs::create_directory(pathOf("saves")); }},
    };
    for (int round = 3; const auto& [what, lose] : losses) {
        lose();
        // Only a is written, yet b has to come back with its "2" too. Its file is gone from the
        // disk, so the folder has to restore it from what it remembers.
        saves->write("a", std::to_string(round));
        saves->settle();
        EXPECT_FALSE(saves->isFailing()) << what;
        EXPECT_EQ(onDisk("a") + onDisk("b"), std::to_string(round) + "2") << what << ": every file, whole";
        ++round;
    }
    takeComplaints("the save folder");
}

TEST_P(SaveFolderTest, AFolderMadeAnewThatAnotherCopyHoldsOrHasSavedIntoIsLeftToIt) {
    saves->together([&] {
        saves->write("a", "1");
        saves->write("b", "2");
    });
    saves->settle();
    for (const bool isStillPlaying : {true, false}) {
        // The folder from the round before is lost by now, so each round needs one that is opened
        // afresh.
        open();
        fs::remove_all(pathOf("saves"));
        std::optional<engine::SaveFolder> second(std::in_place, pathOf("saves"));
        ASSERT_FALSE(second->refusal()) << "the first one holds a folder that is gone";
        second->write("b", "the second's");
        // A second copy that still runs holds the folder itself; one that has ended leaves only
        // its saved file as a sign. The first copy has to give way in both cases.
        if (!isStillPlaying) second.reset();
        saves->write("a", "the first's");
        saves->settle();
        nextFrame();
        EXPECT_TRUE(saves->isLost()) << isStillPlaying;
        EXPECT_TRUE(saves->isFailing());
        EXPECT_EQ(toldOn.size(), 1u);
        EXPECT_EQ(takeComplaints(isStillPlaying ? "another copy of the game plays on the save folder"
                                                : "another copy of the game has saved into the save folder"),
                  1);
        EXPECT_GE(takeComplaints("cannot save"), 1);
        // There is no file a, which reads as nothing, so the sum is the text of b alone.
        EXPECT_EQ(onDisk("a") + onDisk("b"), "the second's") << "no mix of two games";
        toldOn.clear();
    }
}

TEST_P(SaveFolderTest, AFolderThatCannotBeLockedIsSaidAndPlayedOn) {
    saves.reset();
    // The lock is taken on opening, so the refusal is needed only around open().
    Faults::refuseLocks(ENOLCK);
    open();
    Faults::refuseLocks(0);
    ASSERT_TRUE(saves->unguarded());
    EXPECT_NE(saves->unguarded()->find("No locks available"), std::string::npos) << *saves->unguarded();
    EXPECT_EQ(takeComplaints("cannot lock the save folder"), 1);
    // Without a lock the folder still saves; unguarded() holds the reason, and refusal() stays
    // empty.
    EXPECT_FALSE(saves->refusal());
    saves->write("a", "1");
    saves->settle();
    EXPECT_EQ(onDisk("a"), "1");
}
