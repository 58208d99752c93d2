/*
 * Checks CSV tables from the single cell up to the copy on disk. A table comes from a resource
 * file, and for a saved kind a copy under save/ takes precedence; edits stay in memory until a
 * save writes that copy. The later tests spoil the copy or the disk and check that the old bytes
 * survive and that flags still legible are carried into a rebuilt table. There, restart() comes
 * between writing a file and creating the table, so that the file is read afresh.
 */
#include "Common/CsvData.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "Manager/CsvManager.h"
#include "tests/support/EngineTest.h"

namespace fs = std::filesystem;
using namespace std::string_literals;
using CsvDataTest = EngineTest;

TEST_F(CsvDataTest, ReadsTheResourceUntilASavedCopyShadowsIt) {
    // The file holds a backslash and an n, which become a real line feed in the cell and two
    // characters again on saving. Line ends come out as a plain line feed, and the cell beyond the
    // last column is kept.
    write("t.csv", "id,text\r\n1,a\\nb\r\n2,c|d,extra");
    const auto table = CsvData::create("t.csv", CsvData::Kind::SAVED);
    EXPECT_EQ(table->getValue("1", "text"), "a\nb");
    EXPECT_EQ(CsvData::getNestData(table->getValue("2", "text")), (CsvData::Row{"c", "d"}));

    table->save();
    EXPECT_EQ(read("save/t.csv"), "id,text\n1,a\\nb\n2,c|d,extra");
    // The resource now has only row 9, so finding 1 and 2 proves that the saved copy was read.
    write("t.csv", "id\n9");
    EXPECT_EQ(CsvData::create("t.csv", CsvData::Kind::SAVED)->getValues("id"), (CsvData::Row{"1", "2"}));
}

TEST_F(CsvDataTest, QueriesAndEditsStayInsideTheRows) {
    // Id 1 occurs twice, and an edit by id reaches only the first such row. Row 2 is short: its
    // missing cells read as empty and can still be set.
    write("t.csv", "id,a,b\n1,x,5\n1,y,6\n2\n3,x,7");
    const auto table = CsvData::create("t.csv", CsvData::Kind::SAVED);
    table->setValue("1", "b", 8);
    EXPECT_EQ(table->getValues("b"), (CsvData::Row{"8", "6", "", "7"}));
    table->setValue("2", "b", "z");
    EXPECT_EQ(table->getValue("2", "b"), "z");

    table->setValue("9", "a", "z");
    table->setValue("1", "c", "z");
    EXPECT_TRUE(table->getByID("9").empty());
    EXPECT_EQ(takeComplaints("not found ID =9") + takeComplaints("key = c") + takeComplaints("getByID:9"), 3);

    // Removes by column and value, so both rows with x in column a go, whatever their ids.
    table->removeValue("a", "x");
    EXPECT_EQ(table->getValues("id"), (CsvData::Row{"1", "2"}));
    EXPECT_EQ(table->getLastValue().at("id"), "2");
}

TEST_F(CsvDataTest, RowsAddedAndRemovedByTableNameReachTheDiskOnlyWithASave) {
    write("Hint.csv", "id,isOpen\n3000,0");
    write("Item.csv", "id,a\n1,x");
    CsvManager* tables = CsvManager::getInstance();
    tables->addValue("Item.csv", {"2", CsvData::convertNestDataToString({"铃", "y"})});
    tables->removeValue("Item.csv", "1");
    // Reading a file that does not exist gives an empty text here, so this shows that nothing was
    // written yet.
    EXPECT_EQ(read("save/Item.csv"), "");
    tables->saveAll();
    EXPECT_EQ(read("save/Item.csv"), "id,a\n2,铃|y");

    CsvData* table = tables->getCsvData("Item.csv");
    EXPECT_EQ(table->getAllValues(), table->getValues("id", 2));
    // The character takes three bytes in UTF-8, and the separator and the y one each: 3 + 1 + 1 =
    // 5.
    EXPECT_EQ(table->getValueCount("2", "a"), 5) << "in bytes";
    table->resetValue();
    tables->saveAll();
    EXPECT_EQ(read("save/Item.csv"), "id,a");
}

TEST_F(CsvDataTest, OnlyTheProgressTablesAreSavedAndTheGameReadsItsOtherTablesFromItsOwnFiles) {
    write("Hint.csv", "id,isOpen\n3000,0");
    write("FileName.csv", "id,fileName\n1,a.png");
    write("t.csv", "id,a\n1,x");
    // As earlier versions left them.
    write("save/Hint.csv", "id,isOpen\n3000,0");
    write("save/FileName.csv", "id,fileName\n1,gone.png");
    restart();

    CsvManager* tables = CsvManager::getInstance();
    EXPECT_EQ(tables->getCsvData("FileName.csv")->getValues("fileName"), CsvData::Row{"a.png"});
    tables->setValue("FileName.csv", "1", "fileName", "b.png");
    tables->setValue("t.csv", "1", "a", "y");
    tables->setValue("Hint.csv", "3000", "isOpen", "1");
    tables->saveAll();
    // Saving a table that is not a progress table reports success, though it writes no file.
    EXPECT_TRUE(tables->save("t.csv"));
    EXPECT_EQ(read("save/Hint.csv"), "id,isOpen\n3000,1");
    EXPECT_EQ(read("save/FileName.csv"), "id,fileName\n1,gone.png") << "a stale copy is left alone";
    EXPECT_FALSE(fs::exists(pathOf("save/t.csv")));
}

TEST_F(CsvDataTest, OnAFullDiskTheOldCopyStaysAndTheNextSaveCatchesUp) {
    write("Hint.csv", "id,isOpen\n3000,0");
    CsvManager* tables = CsvManager::getInstance();
    ASSERT_TRUE(tables->save("Hint.csv"));
    tables->setValue("Hint.csv", "3000", "isOpen", "1");

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Lowers only the soft limit. The hard one keeps its value, so that the limit can be raised
    // again afterwards. The table needs 16 bytes, so a limit of 5 makes the write fail.
    const rlimit full{5, roomy.rlim_max};
    // By default this signal would end the process at the first write beyond the limit; ignored,
    // it lets the write return an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = tables->save("Hint.csv");
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(saved);
    EXPECT_EQ(takeComplaints("Hint.csv"), 1);
    EXPECT_EQ(read("save/Hint.csv"), "id,isOpen\n3000,0");
    // Nothing has changed since the failure, so this writes only if the failed save left the table
    // marked as unsaved.
    tables->saveAll();
    EXPECT_EQ(read("save/Hint.csv"), "id,isOpen\n3000,1");
}

TEST_F(CsvDataTest, ADamagedCopyIsKeptAndRebuiltWithItsIntactFlags) {
    write("t.csv", "id,got,used\n1,0,0\n2,0,0\n3,0,0");
    // The resource holds only zeros, so each 1 in the expected rows was rescued from the copy.
    // Cells are matched by id and column name, or by the resource's column order if the key line
    // is garbled. The 1 that ends "2,1" is dropped because the file may stop in mid-cell, while
    // the 1 in "3,1," is closed by its comma and kept.
    const struct {
        std::string what, saved, rows;
    } cases[] = {
        {"empty", "", "1,0,0\n2,0,0\n3,0,0"},
        {"cut in a row", "id,got,used\n1,1,1\n2,1", "1,1,1\n2,0,0\n3,0,0"},
        {"cut before the last cell", "id,got,used\n1,1,0\n2,0,0\n3,1,", "1,1,0\n2,0,0\n3,1,0"},
        {"a short row", "id,got,used\n1\n2,1,0\n3,1,1", "1,0,0\n2,1,0\n3,1,1"},
        {"a missing column", "id,used\n1,1\n2,0\n3,1", "1,0,1\n2,0,0\n3,0,1"},
        {"a missing id", "id,got,used\n1,1,0\n3,1,1", "1,1,0\n2,0,0\n3,1,1"},
        {"ids out of order", "id,got,used\n2,1,0\n1,0,0\n3,0,0", "1,0,0\n2,1,0\n3,0,0"},
        {"a garbled key line", "###\n1,1,0\n2,1,1\n3,0,0", "1,1,0\n2,1,1\n3,0,0"},
        {"flags that are neither 0 nor 1", "id,got,used\n1,x,1\n2,\0,2\n3, 1,true"s, "1,0,1\n2,0,0\n3,0,0"},
    };
    for (const auto& [what, saved, rows] : cases) {
        write("save/t.csv", saved);
        restart();
        CsvData::create("t.csv", CsvData::Kind::SAVED)->mendFromResource({"got", "used"});
        EXPECT_EQ(read("save/t.csv"), std::string("id,got,used\n") + rows) << what;
        EXPECT_EQ(read("save/t.csv.damaged"), saved) << what;
        EXPECT_EQ(takeComplaints("t.csv is damaged"), 1) << what;
        // Frees the name for the next case; otherwise its copy would get a numbered one.
        std::filesystem::remove(pathOf("save/t.csv.damaged"));
    }

    // None of these is damage: the file must stay as it is, byte for byte, even with its columns
    // in another order or with carriage returns.
    const struct {
        const char *what, *saved;
        int rows;
    } sound[] = {
        {"more rows and columns", "id,used,got,note\n1,0,1,a\n2,0,0,b\n3,0,0,c\n4,1,1,d", 4},
        {"a line feed at the end", "id,got,used\n1,1,0\n2,0,0\n3,0,1\n", 3},
        {"two-character line ends", "id,got,used\r\n1,1,0\r\n2,0,0\r\n3,0,1\r\n", 3},
    };
    for (const auto& [what, saved, rows] : sound) {
        write("save/t.csv", saved);
        restart();
        const auto table = CsvData::create("t.csv", CsvData::Kind::SAVED);
        table->mendFromResource({"got", "used"});
        EXPECT_EQ(table->getCount(), rows) << what;
        EXPECT_EQ(read("save/t.csv"), saved) << what;
    }
    EXPECT_EQ(takeComplaints("damaged"), 0);
    EXPECT_FALSE(std::filesystem::exists(pathOf("save/t.csv.damaged")));
}

TEST_F(CsvDataTest, AnOddFileIsDamageThatIsNeverWaitedForAndEveryCopyIsKept) {
    write("t.csv", "id,got\n1,0");
    const std::string table = pathOf("save/t.csv");
    // Opening a pipe that has no writer would block, and reading the device would never end. The
    // large file starts with an intact row, yet its flag is not rescued: the rebuilt table holds
    // the resource's 0.
    const struct {
        const char* what;
        std::function<void()> make;
        fs::file_type kept;
    } cases[] = {
        {"a pipe", [&] { mkfifo(table.c_str(), 0644); }, fs::file_type::fifo},
        {"a link to a disk that is not there", [&] { fs::create_symlink("/media/stick/t.csv", table); },
         fs::file_type::symlink},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", table); },
         fs::file_type::symlink},
        {"a folder", [&] { fs::create_directory(table); }, fs::file_type::directory},
        {"a file far too large",
         [&] { fs::resize_file((write("save/t.csv", "id,got\n1,1\n"), table), 3 << 20); },
         fs::file_type::regular},
    };
    std::string copy = "save/t.csv.damaged";
    for (int number = 1; const auto& [what, make, kept] : cases) {
        // The last case left a rebuilt table here, and a pipe, link or folder can be made only
        // where the name is free.
        fs::remove(table);
        make();
        restart();
        CsvData::create("t.csv", CsvData::Kind::SAVED)->mendFromResource({"got"});
        EXPECT_EQ(read("save/t.csv"), "id,got\n1,0") << what;
        // Looks at the link itself and not at its target, so a link must have been kept as a link.
        EXPECT_EQ(fs::symlink_status(pathOf(copy)).type(), kept) << what;
        EXPECT_EQ(takeComplaints("t.csv is damaged"), 1) << what;
        // The copies pile up here: the first has no number, and the next ones end in .2, .3 and so
        // on.
        copy = "save/t.csv.damaged." + std::to_string(++number);
    }
}
