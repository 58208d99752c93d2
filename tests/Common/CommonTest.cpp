/*
 * Pins down the edge cases of the text, number and time helpers, then plays touches through a
 * gesture listener. The gesture callbacks all append to one string, so a touch that set off two
 * gestures, or none, would show as a different text.
 */
#include "Common/Common.h"

#include "Common/EventListenerGesture.h"
#include "Manager/TimeManager.h"
#include "tests/support/EngineTest.h"

namespace Common = Vesk::Common;
using CommonTest = EngineTest;

TEST_F(CommonTest, Texts) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Common::splitString("a--b----", "--"), (Pieces{"a", "b", "", ""}));
    EXPECT_EQ(Common::splitString("ab", ""), Pieces{"ab"});
    // Text that was put in is not searched again, or this would never end.
    EXPECT_EQ(Common::replaceString("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Common::to_string(1234567.f), "1.23457e+06");
    EXPECT_TRUE(Common::isEmptyString(" \n\t"));
    EXPECT_FALSE(Common::isEmptyString(" a"));
}

TEST_F(CommonTest, Numbers) {
    // Reading stops at the first character that is no digit. A number beyond the range of int
    // gives 0, not the nearest limit.
    const std::pair<const char*, int> cases[] = {{"12abc", 12},
                                                 {"  42", 42},
                                                 {"-7", -7},
                                                 {"", 0},
                                                 {"x1", 0},
                                                 {"2147483648", 0},
                                                 {"-99999999999999999999999", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Common::stoi(text), number) << text;
    // Rounds to tens, with ties going up: 15 becomes 20, but -15 becomes -10.
    for (const auto& [number, rounded] : {std::pair{14, 10}, {15, 20}, {-15, -10}, {-16, -20}}) {
        EXPECT_EQ(Common::round(number), rounded);
    }
}

TEST_F(CommonTest, Times) {
    const TimeManager* time = TimeManager::getInstance();
    EXPECT_EQ(time->toTime(3725), "1:02:05");
    // Hours do not wrap into days: 360000 / 3600 = 100.
    EXPECT_EQ(time->toTime(360000), "100:00:00");
    EXPECT_EQ(time->toTime(-5), "0:00:-5");
    const std::string released = time->toString(TimeManager::RELEASE_DATE);
    EXPECT_EQ(time->toUnixTime(released, TimeManager::formatList::DEFALUT), TimeManager::RELEASE_DATE);
    EXPECT_EQ(time->toUnixTime("soon", "%Y"), 0);
    EXPECT_EQ(time->toString(0, std::string(300, 'x')), "");
}

TEST_F(CommonTest, ATouchIsExactlyOneGesture) {
    std::string events;
    auto* original = EventListenerGesture::create();
    original->onTap = [&](Vec2) { events += "tap"; };
    original->onLongTapBegan = [&](Vec2) { events += "hold"; };
    original->onLongTapEnded = [&](Vec2) { events += "-release"; };
    original->onSwipe = [&](auto direction) { events += "swipe" + Common::to_string(direction); };
    // The refused 0 must leave the former threshold in force, which the first two cases place
    // between 10.9 and 11.
    original->setSwipeThreshouldDistance(0);
    EXPECT_EQ(takeComplaints("can set over 0.0f"), 1);
    scene->addListener(original->clone());

    const struct {
        int heldFrames;
        Vec2 way;
        const char* expected;
    } cases[] = {{0, {10.9f, 0}, "tap"},
                 {0, {11, 0}, "swipe4"},
                 {0, {-20, 20}, "swipe3"},
                 {0, {5, -20}, "swipe2"},
                 {12, {50, 0}, "hold-release"}};
    for (const auto& [heldFrames, way, expected] : cases) {
        events.clear();
        engine::touches().begin(0, {});
        // A second finger goes down and lifts first; it must add no gesture of its own.
        engine::touches().begin(1, {});
        frames(heldFrames);
        engine::touches().move(0, way);
        engine::touches().end(1, {});
        engine::touches().end(0, way);
        // Longer than the 12 frames that make a hold, so a hold reported late would still be
        // caught.
        frames(20);
        EXPECT_EQ(events, expected);
    }
}
