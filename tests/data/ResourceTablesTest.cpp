#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Common/Common.h"
#include "Manager/ConditionType.h"
#include "Manager/ItemType.h"
#include "engine/resources/Files.h"

namespace {

/// The first id of each progress table. The managers find a row by its distance from the first, so the ids
/// must follow on from there without a gap.
const std::map<std::string, int> FIRST_IDS = {
    {"Item.csv", static_cast<int>(ItemType::BATTERY)},
    {"Condition.csv", static_cast<int>(ConditionType::TUTORIAL_SEEN)},
    {"Hint.csv", 3000},
};

/// A cell holds no comma and there is no quoting, so a stray comma moves the rest of its row along and the
/// row is read as something else without a word. This holds every row of a table against its key line.
std::vector<std::string> faultsOf(const std::string& name, const std::string& text) {
    using Vesk::Common::splitString;
    const std::vector<std::string> lines = splitString(Vesk::Common::replaceString(text, "\r", ""), "\n");
    const size_t keys = splitString(lines.front(), ",").size();
    const auto firstId = FIRST_IDS.find(name);

    std::vector<std::string> faults;
    if (firstId != FIRST_IDS.end() && !lines.front().starts_with("id,"))
        faults.push_back(name + ": no id first");
    for (size_t number = 1; number < lines.size(); ++number) {
        const std::vector<std::string> cells = splitString(lines[number], ",");
        const auto fault = [&](const std::string& what) {
            faults.push_back(name + " line " + std::to_string(number + 1) + ", id " + cells.front() + ": " +
                             what);
        };
        if (cells.size() != keys)
            fault(std::to_string(cells.size()) + " cells for " + std::to_string(keys) + " keys");
        if (cells.front().empty()) fault("no id, or a line feed after the last row");
        const std::string expected =
            firstId == FIRST_IDS.end() ? "" : std::to_string(firstId->second + number - 1);
        if (!expected.empty() && cells.front() != expected) fault("stands where " + expected + " belongs");
    }
    return faults;
}

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

TEST(ResourceTablesTest, EveryRowHasACellForEachKeyAndTheIdsFollowOn) {
    const std::filesystem::path folder = engine::executableDirectory() + "/res/CsvData";
    int tables = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() != ".csv") continue;
        ++tables;
        for (const std::string& fault : faultsOf(file.path().filename(), bytesOf(file.path())))
            ADD_FAILURE() << fault;
    }
    EXPECT_GE(tables, int(FIRST_IDS.size()));
}

TEST(ResourceTablesTest, AStrayCommaAGapAndALineFeedAtTheEndAreNamed) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"id,isGet,isUse\n1001,0,0\n1002,0,,0", {"Item.csv line 3, id 1002: 4 cells for 3 keys"}},
        {"id,isGet,isUse\n1001,0,0\n1003,0,0", {"Item.csv line 3, id 1003: stands where 1002 belongs"}},
        {"id,isGet,isUse\n1001,0,0\n",
         {"Item.csv line 3, id : 1 cells for 3 keys",
          "Item.csv line 3, id : no id, or a line feed after the last row",
          "Item.csv line 3, id : stands where 1002 belongs"}},
        {"id,isGet,isUse\r\n1001,0,0\r\n1002,0,0", {}},
    };
    for (const auto& [text, faults] : cases) EXPECT_EQ(faultsOf("Item.csv", text), faults) << text;

    EXPECT_EQ(
        faultsOf("Hint.csv", "id,text,conditionId,conditionKey,isOpen\n3000,Take it, then go,1003,isGet,0"),
        (std::vector<std::string>{"Hint.csv line 2, id 3000: 6 cells for 5 keys"}));
    EXPECT_EQ(
        faultsOf("FileName.csv", "fileName\na.png\n"),
        (std::vector<std::string>{"FileName.csv line 3, id : no id, or a line feed after the last row"}));
}
