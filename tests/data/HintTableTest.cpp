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

using enum ConditionType;
using enum ItemType;

namespace {

/// The flag that each step sets, and the steps that it, or its clue, waits for.
using Steps = std::map<Flag, Flags>;

const Steps MAIN_GAME{
    {got(CUTTER), {}},
    {used(CUTTER), {got(CUTTER)}},
    {got(INK), {used(CUTTER)}},
    {used(INK), {got(INK)}},
    {TALL_LOCKER_SOLVED, {}},
    {got(BROOM), {TALL_LOCKER_SOLVED}},
    {used(BROOM), {got(BROOM)}},
    {got(PHONE), {used(BROOM)}},
    {used(PHONE), {got(PHONE)}},
    {CABINET_3_SOLVED, {}},
    {got(BROKEN_PENCIL), {CABINET_3_SOLVED}},
    {SHELF_3_SOLVED, {}},
    {got(SHARPENER), {SHELF_3_SOLVED}},
    {got(PENCIL), {got(BROKEN_PENCIL), got(SHARPENER)}},
    {used(PENCIL), {got(PENCIL)}},
    {PHONE_UNLOCKED, {used(PHONE), used(PENCIL)}},
    {PADDLE_GAME_WON, {PHONE_UNLOCKED}},
    {SHELF_1_SOLVED, {TALL_LOCKER_SOLVED}},
    {got(KEY), {SHELF_1_SOLVED}},
    {used(KEY), {got(KEY)}},
    {got(DUMBBELL), {used(KEY), PADDLE_GAME_WON}},
    {SHELF_2_SOLVED, {}},
    {got(BASKETBALL), {SHELF_2_SOLVED}},
    {used(BASKETBALL), {got(BASKETBALL)}},
    {PC_DRAWER_SOLVED, {}},
    {got(SCREWDRIVER), {PC_DRAWER_SOLVED}},
    {used(SCREWDRIVER), {got(SCREWDRIVER), used(BASKETBALL)}},
    {used(DUMBBELL), {got(DUMBBELL), used(SCREWDRIVER)}},
    {got(WRITING_BRUSH), {used(DUMBBELL)}},
    {used(WRITING_BRUSH), {got(WRITING_BRUSH), used(INK)}},
    {BACK_LOCKER_2_SOLVED, {used(WRITING_BRUSH)}},
    {got(CHALK), {BACK_LOCKER_2_SOLVED}},
    {used(CHALK), {got(CHALK)}},
    {TEACHER_HAS_WRITTEN, {used(CHALK)}},
    {CHALK_DRAWER_SOLVED, {TEACHER_HAS_WRITTEN}},
    {got(BATTERY), {CHALK_DRAWER_SOLVED}},
    {CABINET_1_SOLVED, {used(SCREWDRIVER), used(KEY)}},
    {got(REMOTE), {CABINET_1_SOLVED}},
    {used(BATTERY), {got(BATTERY), got(REMOTE)}},
    {used(REMOTE), {used(BATTERY)}},
    {STORE_PASSWORD_ENTERED, {used(REMOTE), PHONE_UNLOCKED}},
    {TRAMPOLINE_GAME_WON, {STORE_PASSWORD_ENTERED}},
    {got(FISHING_ROD), {used(SCREWDRIVER)}},
    {got(FISH), {got(FISHING_ROD)}},
    {used(FISH), {got(FISH), used(KEY)}},
    {CAT_LURED, {used(FISH)}},
    {got(NET), {CAT_LURED}},
    {got(PAPER_PLANE), {got(NET), TRAMPOLINE_GAME_WON}},
    {got(PAPER), {got(PAPER_PLANE)}},
    {BACK_LOCKER_1_SOLVED, {}},
    {got(SCORE), {BACK_LOCKER_1_SOLVED}},
    {used(SCORE), {got(SCORE)}},
    {BOY_AT_ORGAN, {used(SCORE)}},
    {CABINET_2_SOLVED, {BOY_AT_ORGAN}},
    {got(DIRTY_ERASER), {CABINET_2_SOLVED}},
    {got(CLEAN_ERASER), {got(DIRTY_ERASER)}},
    {used(CLEAN_ERASER), {got(CLEAN_ERASER)}},
    {FRONT_LOCKER_2_SOLVED, {got(PAPER), used(CLEAN_ERASER), TEACHER_HAS_WRITTEN}},
    {got(GLOVE), {FRONT_LOCKER_2_SOLVED}},
    {got(HAMMER), {used(SCREWDRIVER)}},
    {used(HAMMER), {got(HAMMER), used(KEY), PADDLE_GAME_WON}},
    {used(GLOVE), {got(GLOVE), used(HAMMER)}},
    {FRONT_LOCKER_1_SOLVED, {used(GLOVE)}},
    {got(SOBA), {FRONT_LOCKER_1_SOLVED}},
    {used(SOBA), {got(SOBA)}},
    {SCREEN_RAISED, {used(SOBA)}},
    {EXIT_SOLVED, {SCREEN_RAISED}},
    {GAME_CLEARED, {EXIT_SOLVED}},
};

const Steps BONUS_PHASE{
    {got(SQUIRREL), {}},
    {got(RED_KANGAROO), {}},
    {got(MOUSE), {}},
    {BONUS_FRONT_LOCKER_2_SOLVED, {}},
    {got(CAT), {BONUS_FRONT_LOCKER_2_SOLVED}},
    {BONUS_BACK_LOCKER_2_SOLVED, {}},
    {got(PENGUIN), {BONUS_BACK_LOCKER_2_SOLVED}},
    {got(SECOND_SCORE), {}},
    {used(SECOND_SCORE), {got(SECOND_SCORE)}},
    {BOY_ON_ROOF, {used(SECOND_SCORE)}},
    {BONUS_CABINET_3_SOLVED, {BOY_ON_ROOF}},
    {got(RABBIT), {BONUS_CABINET_3_SOLVED}},
    {BONUS_TALL_LOCKER_SOLVED, {}},
    {got(BLUE_KANGAROO), {BONUS_TALL_LOCKER_SOLVED}},
    {got(SECOND_BROOM), {BONUS_TALL_LOCKER_SOLVED}},
    {got(SECOND_REMOTE), {got(SECOND_BROOM)}},
    {used(SECOND_REMOTE), {got(SECOND_REMOTE)}},
    {BONUS_FRONT_LOCKER_1_SOLVED, {used(SECOND_REMOTE)}},
    {got(BONE), {BONUS_FRONT_LOCKER_1_SOLVED}},
    {used(BONE), {got(BONE)}},
    {DOG_LURED, {used(BONE)}},
    {got(DOG), {DOG_LURED}},
};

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
    for (int game = 0; game < 10; ++game) {
        ProgressManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(wanderThrough(MAIN_GAME));
        for (int round = 0; round < 2; ++round) {
            ProgressManager::getInstance()->resetGingerBread();
            ASSERT_NO_FATAL_FAILURE(wanderThrough(BONUS_PHASE));
        }
        EXPECT_NE(ask().getHintText().find("all eight"), std::string::npos);
    }
}

TEST_F(HintTableTest, EveryStepHasAHintAndEveryLockANudgeBeforeItsAnswer) {
    int locks = 0;
    for (const Steps* steps : {&MAIN_GAME, &BONUS_PHASE}) {
        for (size_t taken = 0; taken < steps->size(); ++taken) {
            const Hint &first = ask(), &second = ask(), &third = ask();
            ASSERT_TRUE(steps->contains(stepOf(first))) << first.getHintText();
            EXPECT_EQ(stepOf(second), stepOf(first));
            EXPECT_EQ(third.getHintText(), second.getHintText());
            locks += first.getHintText() != second.getHintText();
            set(stepOf(first));
        }
    }
    EXPECT_EQ(locks, 21);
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
