#include <algorithm>

#include "Common/Common.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "data/Hint.h"
#include "data/Item.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTest.h"
#include "tests/support/HintRows.h"
#include "tests/support/TapTargets.h"
#include "tools/replay/Walkthrough.h"

using enum ConditionType;
using walkthrough::Step;

namespace {

const std::set<std::string> MEANT_SO = {
    // Invisible links, kept small so that no tap meant for something else lands on them.
    "MenuLayer.csb/aboutAs is 16 x 16",
    "MenuLayer.csb/share is 16 x 16",
    // The bonus phase's lock covers the whole of the door that was opened before.
    "PosterView.csb/front/open loses its centre to PosterView.csb/front/input",
};

/// What the item bar can hold: each row of the item table that has a picture of its own.
std::vector<ItemType> carriedItems() {
    std::vector<ItemType> items;
    for (const std::string& id : idsOf(Item::TABLE)) {
        const auto item = static_cast<ItemType>(Vesk::Common::stoi(id));
        if (goesIntoBar(item) && ItemManager::getItemFileName(item) != "bonus.jpg") items.push_back(item);
    }
    return items;
}

/// Like every `GameTest`, these also fail for a missing file or node, which is an error in the log.
class WholeGameTest : public GameTest {
protected:
    void SetUp() override {
        launch();
        player->beforeTouch = [this] { targets.inspect(); };
        player->afterFrame = [this, wasEnding = false]() mutable {
            const bool isEnding = SceneManager::getInstance()->getSceneType() == SceneType::CLEAR;
            endings += isEnding && !wasEnding;
            wasEnding = isEnding;
        };
    }

    void TearDown() override {
        for (const std::string& fault : targets.faults()) EXPECT_TRUE(MEANT_SO.contains(fault)) << fault;
    }

    void playSteps(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) walkthrough::step(name).play(*this);
    }

    /// The row whose text is on the card.
    const Hint& askForHint() {
        chooseInMenu("hint");
        const std::string text =
            dynamic_cast<engine::Text&>(node("HintViewLayer:hintTexture/hintText")).text();
        for (const char* button : {"HintViewLayer:hintTexture/close", "MenuLayer:close"}) {
            tap(button);
            waitForInput();
            wait(0.1);
        }
        for (const Hint* hint : allRecords<Hint>()) {
            if (hint->getHintText() == text) return *hint;
        }
        throw Player::Error("the card says: " + text);
    }

    /// Does what each hint asks for until one of them ends the phase. After a nudge it asks for the answer.
    void followHints(std::span<const Step> phase) {
        std::string last;
        for (size_t hints = 0; hints < 2 * phase.size(); ++hints) {
            const Hint& hint = askForHint();
            const bool isNudge = hint.getConditionIds().size() > 1;
            const std::string id = hint.getValue(CsvConstants::Keys::ID);
            ASSERT_NE(id, last) << "row " << id << " of Hint.csv comes again once it has been read"
                                << (isNudge ? ": a nudge names its own id after the lock's" : "");
            last = id;
            if (isNudge) continue;

            const std::string whyNot = whyNotNow(hint);
            ASSERT_TRUE(whyNot.empty()) << whyNot;
            const auto step = std::ranges::find(phase, askedBy(hint), &Step::goal);
            ASSERT_TRUE(step != phase.end()) << "row " << id << " asks for a step of the other phase";
            const int endingsBefore = endings;
            step->play(*this);
            if (endings > endingsBefore) return;
        }
        FAIL() << "the hints go round in circles";
    }

    TapTargets targets;
    int endings = 0;
};

TEST_F(WholeGameTest, AnEmptySaveIsPlayedThroughBothEndingsAndASecondBonusRound) {
    walkthrough::playFirst(*this, walkthrough::mainGame().size());
    EXPECT_EQ(endings, 1);
    const Flags escaped = readFlags(folder);
    for (const Step& step : walkthrough::mainGame()) EXPECT_TRUE(escaped.contains(step.goal)) << step.name;
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 0);
    const auto expectUsedUp = [](bool ofBonusPhase) {
        for (const ItemType item : carriedItems()) {
            if (isOfBonusPhase(item) != ofBonusPhase) continue;
            EXPECT_TRUE(used(item).isSet()) << "still held: " << got(item);
        }
    };
    expectUsedUp(false);

    for (const int ending : {2, 3}) {
        for (const Step& step : walkthrough::bonusPhase()) {
            ASSERT_FALSE(step.goal.isSet()) << step.name;
            // The last step ends the phase, which hides the bonus items again.
            if (&step == &walkthrough::bonusPhase().back()) expectUsedUp(true);
            step.play(*this);
        }
        EXPECT_EQ(endings, ending);
        EXPECT_EQ(readFlags(folder), escaped) << "the animals hide again";
    }

    // Every lock's buttons have been held to the rules of a tap target.
    for (const Step& step : walkthrough::steps()) {
        if (!step.lock) continue;
        const std::string scene = step.lock->scene;
        const bool wasInspected = std::ranges::any_of(targets.seen(), [&](const std::string& path) {
            return path == scene + "/1" || path == scene + "/front/1";
        });
        EXPECT_TRUE(wasInspected) << "the buttons of " << scene;
    }
}

TEST_F(WholeGameTest, TheHintsAloneFinishBothPhases) {
    walkthrough::playFirst(*this, 0);
    ASSERT_NO_FATAL_FAILURE(followHints(walkthrough::mainGame()));
    followHints(walkthrough::bonusPhase());
}

TEST_F(WholeGameTest, TheHintsFinishBothPhasesForAPlayerWhoBeganAtTheOtherEnd) {
    walkthrough::playFirst(*this, 0);
    playSteps({"unlock the score's locker", "take the score", "place the score", "let the boy play",
               "unlock the middle cabinet", "take the dirty eraser", "unlock the PC's drawer",
               "take the screwdriver", "unlock the middle shelf", "take the ball", "shoot the ball",
               "unscrew the cone", "take the hammer", "take the rod", "catch the fish",
               "unlock the bottom shelf", "take the sharpener"});
    ASSERT_NO_FATAL_FAILURE(followHints(walkthrough::mainGame()));

    playSteps({"unlock the tall locker again", "take the second broom", "knock the remote down",
               "press the second remote", "unlock the bone's locker", "take the bone", "put out the bone",
               "let the dog come", "find the dog", "take the second score"});
    followHints(walkthrough::bonusPhase());
}

}  // namespace
