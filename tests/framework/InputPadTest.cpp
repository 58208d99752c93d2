#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "data/Item.h"
#include "framework/GameScene.h"
#include "rooms/back/BoxViewInput1.h"
#include "rooms/back/BoxViewInput2.h"
#include "rooms/back/BoxViewInput3.h"
#include "rooms/front/ChalkDrawerInput.h"
#include "rooms/front/FrontLockerInput1.h"
#include "rooms/front/FrontLockerInput2.h"
#include "rooms/front/FrontLockerInput3.h"
#include "rooms/front/FrontLockerInput4.h"
#include "rooms/left/BackLockerInput1.h"
#include "rooms/left/BackLockerInput2.h"
#include "rooms/left/BackLockerInput3.h"
#include "rooms/left/SetSquareViewInput1.h"
#include "rooms/left/SetSquareViewInput2.h"
#include "rooms/left/SetSquareViewInput3.h"
#include "rooms/left/SetSquareViewInput4.h"
#include "rooms/right/DustClothInput.h"
#include "rooms/right/DustClothInput2.h"
#include "rooms/right/PcRightInput.h"
#include "rooms/right/ScreenInput.h"
#include "tests/support/GameTest.h"

using enum ItemType;
using enum ConditionType;

namespace {

struct PadCase {
    std::function<ObjectLayer*()> create;
    int condition;
    /// The buttons to press from the start state.
    std::string presses;
    std::vector<Flag> requirements{};
};

/// "3 0 2": button 1 three times, button 3 twice.
std::string times(const std::string& counts) {
    std::string presses;
    for (size_t i = 0; i < counts.size(); i += 2) presses.append(counts[i] - '0', '1' + i / 2);
    return presses;
}

const PadCase PADS[] = {
    {ChalkDrawerInput::create, 2018, "221212"},
    {FrontLockerInput1::create, 2029, "122122", {used(GLOVE)}},
    {FrontLockerInput2::create,
     2031,
     times("7 5 5 0 9 8 1 4 6"),
     {got(PAPER), used(CLEAN_ERASER), TEACHER_HAS_WRITTEN}},
    {FrontLockerInput3::create, 2104, times("3 3 3 5 1 1 3 1 1")},
    {FrontLockerInput4::create, 2106, "211212", {used(SECOND_REMOTE)}},
    {DustClothInput::create, 2039, times("2 2 5 3 4")},
    {DustClothInput2::create, 2101, "33551"},
    {DustClothInput2::create, 2101, "444 53152"},
    {PcRightInput::create, 2042, "111111111" + times("7 3 8 6")},
    {ScreenInput::create, 2045, times("8 6 2 7 1 8 4 6")},
    {BackLockerInput1::create, 2033, times("3 0 1 1 0 0")},
    {BackLockerInput2::create, 2035, times("1 3 4"), {used(WRITING_BRUSH)}},
    {BackLockerInput3::create, 2110, times("4 3 2"), {used(WRITING_BRUSH)}},
    {SetSquareViewInput1::create, 2047, "2222222222" + times("7 0 5"), {used(SCREWDRIVER), used(KEY)}},
    {SetSquareViewInput2::create, 2049, times("5 3 3 1 1"), {BOY_AT_ORGAN}},
    {SetSquareViewInput3::create, 2051, "121212"},
    {SetSquareViewInput4::create, 2111, "212121", {BOY_ON_ROOF}},
    {BoxViewInput1::create, 2053, times("1 1 2 2 1"), {TALL_LOCKER_UNLOCKED}},
    {BoxViewInput2::create, 2055, times("3 4 0 3 1")},
    {BoxViewInput3::create, 2057, times("5 2 2 2")},
};

}  // namespace

class InputPadTest : public GameTest {
protected:
    /// Starts a new game that has only those flags, and opens the pad.
    void openAfresh(const PadCase& pad, const std::vector<Flag>& flags) {
        backToClassroom();
        ProgressManager::getInstance()->resetAllData();
        for (const Flag& flag : flags) {
            if (flag.id > static_cast<int>(PENGUIN)) {
                complete(static_cast<ConditionType>(flag.id));
                continue;
            }
            Item* item = ItemManager::getInstance()->getItem(static_cast<ItemType>(flag.id));
            flag.isUse ? item->use() : item->obtainItem();
        }
        GameScene::current()->addObjectLayer(pad.create());
    }
    bool isSolved(const PadCase& pad) const { return readFlags(folder).contains({pad.condition, false}); }
};

TEST_F(InputPadTest, EveryPadGivesInToItsAnswerOnlyAndOnlyOnceItIsReady) {
    start();
    for (const PadCase& pad : PADS) {
        SCOPED_TRACE(pad.condition);
        for (size_t missing = 0; missing < pad.requirements.size(); ++missing) {
            auto others = pad.requirements;
            others.erase(others.begin() + missing);
            openAfresh(pad, others);
            press(pad.presses);
            EXPECT_FALSE(isSolved(pad) || heard("correct.mp3")) << "without " << pad.requirements[missing];
        }

        openAfresh(pad, pad.requirements);
        press(pad.presses.substr(0, pad.presses.size() - 1));
        EXPECT_FALSE(isSolved(pad));
        press(pad.presses.substr(pad.presses.size() - 1));
        EXPECT_TRUE(isSolved(pad) && heard("correct.mp3"));
        EXPECT_EQ(top(), "HomeLayer");
    }
}

TEST_F(InputPadTest, PassingThroughTheAnswerDoesNotCountAndHoldsTheBackButtonMeanwhile) {
    start();
    visit(Wall::BACK, {"board", "3"});
    press(times("2 2 2 1"));
    tapOn("4");
    wait(0.1);
    back();
    EXPECT_EQ(top(), "BoxViewInput3");
    press("4");
    back();
    EXPECT_EQ(top(), "BoxView");
    EXPECT_EQ(newFlags(), Flags{});
}

TEST_F(InputPadTest, DialsOutlastTheirViewButPressesDoNot) {
    start();
    visit(Wall::LEFT, {"board", "2"});
    press(times("1 3 3 1 1"));
    back();
    tapOn("3");
    press("12121");
    back();
    tapOn("3");
    press("2");
    back();

    complete(BOY_AT_ORGAN);
    tapOn("2");
    wait(1.4);
    EXPECT_EQ(newFlags(), (Flags{BOY_AT_ORGAN, CABINET_2_SOLVED, CABINET_2_UNLOCKED}));
}
