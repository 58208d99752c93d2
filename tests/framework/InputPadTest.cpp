/*
 * Tries the walkthrough's locks one by one on a freshly reset game, through the same pads that a
 * player opens. Cases come from the walkthrough's own steps, joined by a table of other press
 * sequences that must work too. Each case resets the progress, sets the flags it needs, opens the
 * pad and presses its buttons, and then reads the saved flags and the sounds for the outcome.
 * Further tests cover what a pad keeps when it is left, and what a new game clears.
 */
#include <algorithm>

#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "data/Item.h"
#include "engine/ui/Text.h"
#include "framework/GameScene.h"
#include "tests/support/GameTest.h"
#include "tools/replay/Walkthrough.h"

using enum ItemType;
using enum ConditionType;

namespace {

struct PadCase {
    std::string name;
    std::function<ObjectLayer*()> create;
    Flag condition;
    /// The buttons to press from the start state.
    std::string presses;
    std::vector<Flag> requirements{};
};

/// The locks of the walkthrough that lie on the play scene's stack.
std::vector<PadCase> padsOfTheWalkthrough() {
    std::vector<PadCase> pads;
    for (const walkthrough::Step& step : walkthrough::steps()) {
        // Steps without a lock, and locks without a function that creates their pad, are passed
        // over.
        if (step.lock && step.lock->create)
            pads.push_back(
                {step.name, step.lock->create, step.goal, step.lock->presses, step.lock->waitsFor});
    }
    return pads;
}

/// "3 0 2": button 1 three times, button 3 twice.
std::string times(const std::string& counts) {
    std::string presses;
    // The digits stand at even places, so i / 2 counts the buttons from zero: "3 0 2" gives
    // "11133". Each count is a single digit, which is why longer runs, such as sixteen presses of
    // button 1, are written out in part and joined to the result.
    for (size_t i = 0; i < counts.size(); i += 2) presses.append(counts[i] - '0', '1' + i / 2);
    return presses;
}

/// Presses that the walkthrough does not take: round a whole cycle on the way to the answer, or the other
/// order after presses that drop out.
const std::pair<ConditionType, std::string> OTHER_WAYS[] = {
    {TALL_LOCKER_SOLVED, times("2 2 5 3 4")},
    {PC_DRAWER_SOLVED, "111111111" + times("7 3 8 6")},
    {BONUS_FRONT_LOCKER_2_SOLVED, times("3 3 3 5 1 1 3 1 1")},
    {BACK_LOCKER_1_SOLVED, times("3 0 1 1 0 0")},
    {BACK_LOCKER_2_SOLVED, times("1 3 4")},
    {BONUS_BACK_LOCKER_2_SOLVED, times("4 3 2")},
    {CABINET_1_SOLVED, "2222222222" + times("7 0 5")},
    {CABINET_2_SOLVED, times("5 3 3 1 1")},
    {SHELF_2_SOLVED, times("3 4 0 3 1")},
    {SHELF_3_SOLVED, times("5 2 2 2")},
    {BONUS_TALL_LOCKER_SOLVED, "33551"},
    {BONUS_TALL_LOCKER_SOLVED, "444 53152"},
};

/// Each lock of the walkthrough, and then those of them that have other ways in, that way.
std::vector<PadCase> padCases() {
    std::vector<PadCase> cases = padsOfTheWalkthrough();
    for (const auto& [condition, presses] : OTHER_WAYS) {
        // Finds the first case with that condition. Copies are added at the end, so a second row
        // for the same lock still starts from the walkthrough's own case.
        const auto pad = std::ranges::find(cases, Flag(condition), &PadCase::condition);
        // A row that matches no lock stops the test instead of being dropped unnoticed.
        if (pad == cases.end())
            throw std::logic_error("no lock of the walkthrough sets " + std::to_string(int(condition)));
        // Copied before the push_back, which may move the vector's elements and leave pad pointing
        // nowhere. Name, create function, condition and requirements stay the same, and only the
        // presses are replaced.
        PadCase other = *pad;
        other.presses = presses;
        cases.push_back(other);
    }
    return cases;
}

}  // namespace

class InputPadTest : public GameTest {
protected:
    /// Starts a new game that has only those flags, and opens the pad.
    void openAfresh(const PadCase& pad, const std::vector<Flag>& flags) {
        backToClassroom();
        // The reset comes before the flags, as it would wipe them, and the pad is created last so
        // that it finds them already set.
        ProgressManager::getInstance()->resetAllData();
        for (const Flag& flag : flags) {
            // One number range serves both kinds of flag: from TUTORIAL_SEEN upwards an id is a
            // condition, below it an item, which is then either used or obtained.
            if (flag >= TUTORIAL_SEEN) {
                complete(static_cast<ConditionType>(flag.id));
                continue;
            }
            Item* item = ItemManager::getInstance()->getItem(static_cast<ItemType>(flag.id));
            flag.isUse ? item->use() : item->obtainItem();
        }
        GameScene::current()->addObjectLayer(pad.create());
    }
    /// What the open pad's buttons show: the pictures in sight, or the digit.
    static std::string faceOfPad() {
        std::string face;
        const Node* page = GameScene::current()->topView()->page();
        // Stops at the first number without a button, so the buttons must be numbered from 1
        // without a gap to be read in full.
        for (int number = 1; const Node* button = page->find(std::to_string(number)); ++number) {
            for (const Node* part : button->children()) {
                const auto* text = dynamic_cast<const engine::Text*>(part);
                face += text ? text->text() : part->isShown() ? part->name() : "";
            }
            // Parts the buttons, so that what moves from one button to its neighbour still changes
            // the text.
            face += ' ';
        }
        return face;
    }
    // Reads the flags from the save folder and not from memory, so a lock counts as solved only
    // once that has been written.
    bool isSolved(const PadCase& pad) const { return readFlags(folder).contains(pad.condition); }

    /// Silent until the last press, and then solved once it is ready.
    void expectToGiveIn(const PadCase& pad) {
        // Leaves out one requirement at a time and presses the full answer. A pad with no
        // requirements skips this loop and is only tried as ready.
        for (size_t missing = 0; missing < pad.requirements.size(); ++missing) {
            auto others = pad.requirements;
            others.erase(others.begin() + missing);
            openAfresh(pad, others);
            press(pad.presses);
            EXPECT_FALSE(isSolved(pad) || heard("correct.mp3")) << "without " << pad.requirements[missing];
        }

        openAfresh(pad, pad.requirements);
        // Splits off the last press: "444 53152" is entered as "444 5315" and then "2". Spaces at
        // the end go with the second part, so the first never holds the whole answer.
        press(pad.presses.substr(0, pad.presses.find_last_not_of(' ')));
        EXPECT_FALSE(isSolved(pad));
        press(pad.presses.substr(pad.presses.find_last_not_of(' ')));
        EXPECT_TRUE(isSolved(pad) && heard("correct.mp3"));
        // The solved pad has closed by itself, as no back() was made.
        EXPECT_EQ(top(), "HomeLayer");
    }
};

TEST_F(InputPadTest, EveryPadGivesInToItsAnswerOnlyAndOnlyOnceItIsReady) {
    start();
    for (const PadCase& pad : padCases()) {
        SCOPED_TRACE(pad.name + ": " + pad.presses);
        expectToGiveIn(pad);
    }
}

TEST_F(InputPadTest, ANewGameTurnsEveryPadBackToItsStart) {
    start();
    int remembering = 0;
    for (const PadCase& pad : padsOfTheWalkthrough()) {
        SCOPED_TRACE(pad.name);
        openAfresh(pad, {});
        const std::string atStart = faceOfPad();
        // Presses only the first button of the answer, so the pad is changed but left unfinished.
        press(pad.presses.substr(pad.presses.find_first_not_of(' '), 1));
        back();
        GameScene::current()->addObjectLayer(pad.create());
        // Adds one for each pad that, reopened in the same game, differs from its start. If no pad
        // did, the comparison after the reset would prove nothing, hence the count at the end.
        remembering += faceOfPad() != atStart;

        openAfresh(pad, {});
        EXPECT_EQ(faceOfPad(), atStart);
    }
    EXPECT_GT(remembering, 0) << "no pad remembers its buttons";
}

TEST_F(InputPadTest, PassingThroughTheAnswerDoesNotCountAndHoldsTheBackButtonMeanwhile) {
    start();
    visit(Wall::BACK, {"board", "3"});
    press(times("2 2 2 1"));
    // Tapped singly with a short wait, so that back() comes while the pad is still holding the
    // button.
    tapOn("4");
    wait(0.1);
    back();
    EXPECT_EQ(top(), "BoxViewInput3");
    // After this press each of the four buttons has had two or three presses, the fourth being the
    // one that moved on, and the pad can be left without any flag set.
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
    // The presses on this pad are split by leaving it: five, then one more after reopening. No
    // flag of this pad turns up at the end, so the two parts were not joined.
    press("12121");
    back();
    tapOn("3");
    press("2");
    back();

    complete(BOY_AT_ORGAN);
    // Nothing is pressed this time. The dials set at the start of the test are still there, and
    // with BOY_AT_ORGAN now set, opening the pad is enough to solve it.
    tapOn("2");
    wait(1.4);
    EXPECT_EQ(newFlags(), (Flags{BOY_AT_ORGAN, CABINET_2_SOLVED, CABINET_2_UNLOCKED}));
}
