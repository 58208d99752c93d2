/*
 * Holds the hint table against the walkthrough, by playing and by reading. stepsOf turns a phase
 * into flags and the flags they wait for; wanderThrough then takes the steps in random orders
 * through set, and checks that the hint from ask leads to one that could be taken next. The other
 * tests compare rows with steps, follow the hints alone through the game, and check the size,
 * languages and commas of the rows. set and ask change progress that the managers hold, so the
 * playing test resets it before each game.
 */
#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include "Manager/CsvManager.h"
#include "Manager/ProgressManager.h"
#include "data/Condition.h"
#include "data/Hint.h"
#include "data/Item.h"
#include "tests/support/GameTest.h"
#include "tests/support/HintRows.h"
#include "tools/replay/Walkthrough.h"

using enum ConditionType;
using enum ItemType;

namespace {

/// The flag that each step sets, and the steps of its phase that it, its lock or its clue waits for.
using Steps = std::map<Flag, Flags>;

// Two passes, because a lock may wait for the goal of a step further on, so all the keys must
// stand before any lock is looked at. Plain needs are copied unfiltered: one that no step of the
// phase sets would keep its step from ever becoming possible, and wanderThrough would stop at its
// assertion.
Steps stepsOf(std::span<const walkthrough::Step> phase) {
    Steps steps;
    for (const walkthrough::Step& step : phase)
        steps[step.goal] = Flags(step.needs.begin(), step.needs.end());
    // What a lock waits for from outside its phase, or what no step sets, is the lock's own business.
    for (const walkthrough::Step& step : phase) {
        for (const Flag& need : step.lock ? step.lock->waitsFor : std::vector<Flag>{}) {
            if (steps.contains(need)) steps[step.goal].insert(need);
        }
    }
    return steps;
}

// A nudge names two conditions, the lock's goal and its own having been opened; an answer has no
// second one.
bool isNudge(const Hint& hint) {
    return hint.getConditionIds().size() > 1;
}

std::string idOf(const Hint& hint) {
    return hint.getValue(CsvConstants::Keys::ID);
}

constexpr auto COLUMNS = "conditionId,conditionKey";

/// The cells of a row that asks for the flag: its conditionId, then its conditionKey.
std::string cellsFor(Flag flag) {
    using namespace CsvConstants::Keys;
    // Condition ids start at TUTORIAL_SEEN and item ids lie below, so the id picks the table and
    // isUse matters for items alone. set splits flags in the same way, and the two must agree.
    return std::to_string(flag.id) + "," +
           (flag >= TUTORIAL_SEEN ? Condition::IS_COMPLATE
            : flag.isUse          ? Item::IS_USE
                                  : Item::IS_GET);
}

void set(Flag flag) {
    if (flag >= TUTORIAL_SEEN) return Condition::createWithId(std::to_string(flag.id))->complate();
    Item* item = Item::createWithId(std::to_string(flag.id));
    flag.isUse ? item->use() : item->obtainItem();
}

}  // namespace

class HintTableTest : public GameTest {
protected:
    void SetUp() override { launch(); }

    /// Asks for a hint and opens it, as the menu's button does.
    static Hint& ask() {
        Hint* hint = ProgressManager::getInstance()->getHint();
        // Opening is what moves a lock on: a nudge has its own isOpen among its conditions, so the
        // next call gets the answer instead.
        hint->releaseHint();
        return *hint;
    }

    /// Takes the steps in a random order, and asks for a hint before each.
    void wanderThrough(const Steps& steps) {
        // Every turn adds one flag that was not yet done, so the loop ends when all steps are
        // taken. With steps A, B that needs A, and C, the first turn may take A or C; after A, it
        // may take B or C.
        for (Flags done; done.size() < steps.size();) {
            std::vector<Flag> possible;
            for (const auto& [step, needs] : steps) {
                if (!done.contains(step) && (needs - done).empty()) possible.push_back(step);
            }
            ASSERT_FALSE(possible.empty()) << "the steps wait for each other";
            const Hint& hint = ask();
            // A failed assertion leaves this function alone, so callers wrap it in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_EQ(std::ranges::count(possible, askedBy(hint)), 1) << whyNotNow(hint);

            const Flag next = possible[random() % possible.size()];
            set(next);
            done.insert(next);
        }
    }

    // Default-seeded and built anew with the fixture, so every run draws the same orders and a
    // failure can be repeated.
    std::mt19937 random;
};

TEST_F(HintTableTest, TheHintIsAlwaysSomethingThatCanBeDoneNow) {
    const Steps mainGame = stepsOf(walkthrough::mainGame()), bonusPhase = stepsOf(walkthrough::bonusPhase());
    for (int game = 0; game < 10; ++game) {
        ProgressManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(wanderThrough(mainGame));
        // The second round shows that the hints start over after resetGingerBread, with the main
        // game still behind them.
        for (int round = 0; round < 2; ++round) {
            ProgressManager::getInstance()->resetGingerBread();
            ASSERT_NO_FATAL_FAILURE(wanderThrough(bonusPhase));
        }
        EXPECT_NE(ask().getHintText().find("all eight"), std::string::npos);
    }
}

TEST_F(HintTableTest, EveryStepHasAHintAndEveryLockANudgeBeforeItsAnswer) {
    namespace Keys = CsvConstants::Keys;
    std::map<Flag, std::vector<engine::Ref<Hint>>> rowsFor;
    for (const engine::Ref<Hint>& row : allRecords<Hint>()) rowsFor[askedBy(*row)].push_back(row);
    for (const walkthrough::Step& step : walkthrough::steps()) {
        const std::string name = '"' + std::string(step.name) + '"';
        // A goal without rows gets an empty list here, and both searches then return its end.
        const auto& rows = rowsFor[step.goal];
        const auto nudge = std::ranges::find_if(rows, [](const auto& row) { return isNudge(*row); });
        const auto answer = std::ranges::find_if(rows, [](const auto& row) { return !isNudge(*row); });
        EXPECT_TRUE(answer != rows.end()) << name << " has no row in " << Hint::TABLE << " whose " << COLUMNS
                                          << " are " << cellsFor(step.goal);
        if (!step.lock) {
            // The message may dereference nudge, as it is built only on failure, when there is a
            // row.
            EXPECT_TRUE(nudge == rows.end())
                << name << " is no lock, yet row " << idOf(**nudge) << " nudges to it";
            continue;
        }
        if (nudge == rows.end()) {
            ADD_FAILURE() << name << " is a lock, and has no nudge row before its answer, whose " << COLUMNS
                          << " are " << step.goal.id << "|ITS OWN ID," << Keys::Condition::IS_COMPLATE << "|"
                          << Keys::Hint::IS_OPEN;
            continue;
        }
        const Hint& first = **nudge;
        EXPECT_EQ(first.getConditionIds(), (CsvData::Row{std::to_string(step.goal.id), idOf(first)}))
            << "row " << idOf(first) << ", the nudge of " << name << ", names its own id second";
        EXPECT_EQ(first.getConditionKeys(), (CsvData::Row{Keys::Condition::IS_COMPLATE, Keys::Hint::IS_OPEN}))
            << "row " << idOf(first) << ", the nudge of " << name;
        if (answer == rows.end()) continue;
        // Compared as numbers, since as text "999" would come after "1000".
        EXPECT_LT(std::stoi(idOf(first)), std::stoi(idOf(**answer)))
            << "the nudge of " << name << " comes last";
    }
    // The walk below relies on the rows being in order; with a faulty one it would just fail
    // again, less clearly.
    if (HasFailure()) return;

    // Asked in turn, each lock's rows give first the nudge and then, for good, the answer.
    const auto steps = walkthrough::steps();
    // The hints choose the order here: whatever goal the first one asks for is set at the end of
    // the turn, and the next turn asks again.
    for (size_t taken = 0; taken < steps.size(); ++taken) {
        const Hint &first = ask(), &second = ask(), &third = ask();
        const auto step = std::ranges::find(steps, askedBy(first), &walkthrough::Step::goal);
        ASSERT_TRUE(step != steps.end()) << "after " << taken << " steps: " << whyNotNow(first);
        EXPECT_EQ(askedBy(second), step->goal) << step->name;
        EXPECT_EQ(third.getHintText(), second.getHintText()) << step->name;
        // Checks both ways: a lock must change its text between the first and second asking, and
        // any other step must not.
        EXPECT_EQ(first.getHintText() != second.getHintText(), step->lock.has_value()) << step->name;
        set(step->goal);
    }
}

TEST_F(HintTableTest, EveryTextIsInBothLanguagesAndFitsTheCard) {
    constexpr long MOST_LINES = 6;
    constexpr size_t MOST_COLUMNS = 34;
    // In UTF-8 the bytes of a Chinese character are all 0x80 or above. Where char is signed they
    // are negative, so without the cast they would pass as Latin.
    const auto isLatin = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    for (const CsvData::KeyedRow& row : CsvManager::getInstance()->getCsvData(Hint::TABLE)->getAllValues()) {
        const std::string& text = row.at(CsvConstants::Keys::Hint::TEXT);
        SCOPED_TRACE("row " + row.at(CsvConstants::Keys::ID) + ": " + text);
        EXPECT_LE(std::ranges::count(text, '\n') + 1, MOST_LINES) << "too many lines for the card";
        EXPECT_FALSE(isLatin(text.front())) << "the Chinese comes first";

        bool hasEnglish = false;
        std::istringstream lines(text);
        for (std::string line; getline(lines, line);) {
            // A Chinese character takes three bytes, and the width of two letters.
            const size_t letters = std::ranges::count_if(line, isLatin);
            // "放学铃 Bell" has 14 bytes, 5 of them Latin, so it takes 5 + 9 / 3 * 2 = 11 columns.
            EXPECT_LE(letters + (line.size() - letters) / 3 * 2, MOST_COLUMNS)
                << "too wide for the card: " << line;
            hasEnglish |= letters == line.size();
        }
        EXPECT_TRUE(hasEnglish) << "no line in English";
    }
}

TEST_F(HintTableTest, EveryRowHasAsManyCellsAsTheTableHasColumns) {
    // The tables know no quoting: a comma in a text ends its cell there.
    std::istringstream table(engine::files().load(Hint::TABLE).value());
    std::string line;
    getline(table, line);
    // The key line sets the measure: five keys have four commas, so a row with five has a comma
    // too many in some cell.
    const long commas = std::ranges::count(line, ',');
    while (getline(table, line)) {
        if (line.empty()) continue;
        EXPECT_EQ(std::ranges::count(line, ','), commas)
            << "row " << line.substr(0, line.find(',')) << ": a text takes the full-width ， and no comma";
    }
}
