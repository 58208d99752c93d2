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
#include "tools/replay/Walkthrough.h"

using enum ConditionType;
using enum ItemType;

namespace {

/// The flag that each step sets, and the steps of its phase that it, its lock or its clue waits for.
using Steps = std::map<Flag, Flags>;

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

Flag stepOf(const Hint& hint) {
    return {std::stoi(hint.getConditionIds().front()), hint.getConditionKeys().front() == "isUse"};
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
        hint->releaseHint();
        return *hint;
    }

    /// Takes the steps in a random order, and asks for a hint before each.
    void wanderThrough(const Steps& steps) {
        for (Flags done; done.size() < steps.size();) {
            std::vector<Flag> possible;
            for (const auto& [step, needs] : steps) {
                if (!done.contains(step) && (needs - done).empty()) possible.push_back(step);
            }
            ASSERT_FALSE(possible.empty()) << "the steps wait for each other";
            const Hint& hint = ask();
            ASSERT_EQ(std::ranges::count(possible, stepOf(hint)), 1) << hint.getHintText();

            const Flag next = possible[random() % possible.size()];
            set(next);
            done.insert(next);
        }
    }

    std::mt19937 random;
};

TEST_F(HintTableTest, TheHintIsAlwaysSomethingThatCanBeDoneNow) {
    const Steps mainGame = stepsOf(walkthrough::mainGame()), bonusPhase = stepsOf(walkthrough::bonusPhase());
    for (int game = 0; game < 10; ++game) {
        ProgressManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(wanderThrough(mainGame));
        for (int round = 0; round < 2; ++round) {
            ProgressManager::getInstance()->resetGingerBread();
            ASSERT_NO_FATAL_FAILURE(wanderThrough(bonusPhase));
        }
        EXPECT_NE(ask().getHintText().find("all eight"), std::string::npos);
    }
}

TEST_F(HintTableTest, EveryStepHasAHintAndEveryLockANudgeBeforeItsAnswer) {
    const auto steps = walkthrough::steps();
    for (size_t taken = 0; taken < steps.size(); ++taken) {
        const Hint &first = ask(), &second = ask(), &third = ask();
        const auto step = std::ranges::find(steps, stepOf(first), &walkthrough::Step::goal);
        ASSERT_NE(step, steps.end()) << first.getHintText();
        EXPECT_EQ(stepOf(second), step->goal);
        EXPECT_EQ(third.getHintText(), second.getHintText());
        EXPECT_EQ(first.getHintText() != second.getHintText(), step->lock.has_value()) << step->name;
        set(step->goal);
    }
}

TEST_F(HintTableTest, EveryTextIsInBothLanguagesAndFitsTheCard) {
    const auto isLatin = [](char byte) { return static_cast<unsigned char>(byte) < 0x80; };
    for (const std::string& text : CsvManager::getInstance()->getCsvData(Hint::TABLE)->getValues("text")) {
        SCOPED_TRACE(text);
        EXPECT_LT(std::ranges::count(text, '\n'), 6);
        EXPECT_FALSE(isLatin(text.front()));

        bool hasEnglish = false;
        std::istringstream lines(text);
        for (std::string line; getline(lines, line);) {
            // A Chinese character takes three bytes, and the width of two letters.
            const size_t letters = std::ranges::count_if(line, isLatin);
            EXPECT_LE(letters + (line.size() - letters) / 3 * 2, 34u) << line;
            hasEnglish |= letters == line.size();
        }
        EXPECT_TRUE(hasEnglish);
    }
}
