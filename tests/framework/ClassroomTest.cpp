/*
 * Plays the classroom through its walls and close-ups and checks that things drawn in several
 * places agree: lock faces, digits, animals, keys and the like. Most tests are driven by a table
 * whose rows name a wall, the taps that lead on from it and the nodes to compare, so a new case is
 * usually a new row. A row's taps start from the classroom, which is why the loops return there
 * before the next one. What was pressed in an earlier row stays set, and some closing checks rely
 * on that.
 */
#include <vector>

#include "engine/ui/Widget.h"
#include "tests/support/GameTest.h"

using enum ConditionType;

class ClassroomTest : public GameTest {
protected:
    /// The pictures that a lock face shows, dial by dial: their names, or '-' for a dial that shows none.
    std::string shown(const std::string& face) const {
        std::string pictures;
        for (const auto& dial : node(face).children()) {
            // Collects every visible picture of one dial, so a dial that shows two at once yields
            // both names and no longer matches an answer with one name per dial.
            std::string visible;
            for (const auto& picture : dial->children())
                visible += picture->isVisible() ? picture->name() : "";
            // The dash keeps the later dials in their places. Three dials of which the first is
            // blank and the others show 2 and 1 read "-21", not "21".
            pictures += visible.empty() ? "-" : visible;
        }
        return pictures;
    }

    /// Opens every picture that draws lock faces. The classroom draws those of all four walls as it opens.
    /// A face that a picture lacks is logged as an error, and that fails the test.
    void openEveryPictureWithFaces() {
        // Each row is tapped through from its wall, and view is the name that must then be on top.
        // The rows don't build on one another, since the loop goes back to the classroom after
        // each.
        const struct {
            Wall wall;
            std::vector<const char*> path;
            const char* view;
        } pictures[] = {
            {Wall::FRONT, {"tv"}, "FrontLocker"},
            {Wall::RIGHT, {"locker"}, "PosterView"},
            {Wall::RIGHT, {"locker", "drawer"}, "PcView"},
            {Wall::RIGHT, {"door"}, "Screen"},
            {Wall::BACK, {"board"}, "BoxView"},
            {Wall::BACK, {"door2"}, "BasketDoor"},
            {Wall::LEFT, {"tv"}, "BackLocker"},
            {Wall::LEFT, {"board"}, "SetSquareView"},
        };
        for (const auto& [wall, path, view] : pictures) {
            visit(wall);
            for (const char* name : path) tapOn(name);
            // An expectation rather than an assertion, so that one picture that fails to open
            // doesn't keep the rest from being opened.
            EXPECT_EQ(top(), view);
            backToClassroom();
        }
    }

    /// From the classroom: sets the grey locker's right-hand pad and goes back to the locker.
    void setGreyLockersRightPad(const std::string& pad, const std::string& buttons) {
        visit(Wall::FRONT, {"tv", "2"});
        // A failed assertion leaves only this helper, not the test that called it. The buttons
        // then stay unpressed and the caller's next comparison fails as well.
        ASSERT_EQ(top(), pad);
        press(buttons);
        back();
    }
};

TEST_F(ClassroomTest, AWallShowsTheDialsOfItsLocksAsTheyWereLeft) {
    start();
    const struct {
        Wall wall;
        const char *furniture, *lock, *face, *closeUp;
    } faces[] = {
        {Wall::BACK, "board", "1", "HomeLayer:back/input1", "BoxView:front/input1"},
        {Wall::BACK, "board", "2", "HomeLayer:back/input2", "BoxView:front/input2"},
        {Wall::BACK, "board", "3", "HomeLayer:back/input3", "BoxView:front/input3"},
        {Wall::LEFT, "tv", "1", "HomeLayer:left/input1", "BackLocker:front/input1"},
        {Wall::LEFT, "board", "2", "HomeLayer:left/input", "SetSquareView:front/input"},
    };
    for (const auto& each : faces) {
        SCOPED_TRACE(each.face);
        visit(each.wall);
        // Read before the pad is opened, as the state that the press has to change.
        const std::string untouched = shown(each.face);
        visit(each.wall, {each.furniture, each.lock});
        press("1");
        back();
        // The first back() leads from the pad to the close-up and the second to the wall, so the
        // close-up is read between the two.
        const std::string leftAs = shown(each.closeUp);
        back();
        // Without this line the test would also pass if the press turned nothing and both faces
        // stayed as they were.
        EXPECT_NE(shown(each.face), untouched);
        EXPECT_EQ(shown(each.face), leftAs);
    }

    visit(Wall::BACK, {"door2"});  // the shelf stands beside the basket door
    // The basket door is compared after the loop because the loop has by then pressed a button on
    // each of the back wall's three locks. Run before it, this would compare untouched faces only.
    for (const char* face : {"input1", "input2", "input3"})
        EXPECT_EQ(shown("BasketDoor:front/" + std::string(face)),
                  shown("HomeLayer:back/" + std::string(face)));
    back();
    visit(Wall::LEFT);
    EXPECT_FALSE(canSee("HomeLayer:left/input2")) << "the second door's lock shows nothing of its pad";
}

// Works like the test of the dials, but reads digits and knows the expected text beforehand. Each
// button raises the digit at its own place by one per press: "1 22 5" turns "11111" into "23112",
// since the first digit goes up by one, the second by two and the fifth by one.
TEST_F(ClassroomTest, AWallWritesTheDigitsOfItsLocksAsTheyWereLeft) {
    start();
    const struct {
        Wall wall;
        std::vector<const char*> path;
        const char* presses;
        // As they are seen stepping back from the pad: in each close-up on the way, and last on the wall.
        std::vector<const char*> faces;
        const char *untouched, *leftAs;
    } locks[] = {
        {Wall::FRONT,
         {"tv", "2"},
         "1 22 9",
         {"FrontLocker:front/input2", "HomeLayer:front/input2"},
         "000000000",
         "120000001"},
        {Wall::LEFT,
         {"board", "1"},
         "1 22 3",
         {"SetSquareView:front/time", "HomeLayer:left/time"},
         "000",
         "121"},
        {Wall::RIGHT,
         {"locker", "input"},
         "1 22 5",
         {"PosterView:front/input", "HomeLayer:right/close"},
         "11111",
         "23112"},
        {Wall::RIGHT,
         {"locker", "drawer", "open"},
         "1 22 333 4444",
         {"PcView:front/input", "PosterView:front/drawer/input", "HomeLayer:right/drawer/input"},
         "0000",
         "1234"},
    };
    for (const auto& each : locks) {
        SCOPED_TRACE(each.faces.back());
        visit(each.wall);
        // Fixes the starting digits, because leftAs is only right when counted up from them. A row
        // that pressed a pad already used by an earlier row would fail here.
        EXPECT_EQ(digitsOn(each.faces.back()), each.untouched);
        for (const char* name : each.path) tapOn(name);
        press(each.presses);
        // Every tap in path is undone by one back(), so a row needs as many faces as it has taps.
        // The drawer's row has three of each and ends on the wall.
        for (const char* face : each.faces) {
            back();
            EXPECT_EQ(digitsOn(face), each.leftAs) << top();
        }
    }
    visit(Wall::RIGHT, {"locker", "drawer"});  // the tall locker's lock is at the computer's side
    // These are the digits that the row with the path locker, input left behind. The check depends
    // on that row having run and on no later row pressing the same pad.
    EXPECT_EQ(digitsOn("PcView:front/locker"), "23112");
}

// Reads the faces of a cleared game in two groups, pictures and digits, and then sets two locks
// that still start out blank.
TEST_F(ClassroomTest, AfterTheClearTheWallsShowTheOldAnswersAndTheNewLocksDials) {
    start(clearedGame());
    const struct {
        const char *face, *answer;
    } solved[] = {
        {"back/input1", "33113"},  {"back/input2", "4114"}, {"back/input3", "3333"},
        {"left/input1", "112211"}, {"left/input", "24422"},
    };
    // No wall is visited before these reads. The faces of all four walls are looked up in the
    // classroom's tree, whichever wall is in sight.
    for (const auto& [face, answer] : solved) EXPECT_EQ(shown("HomeLayer:" + std::string(face)), answer);
    const struct {
        const char *face, *answer;
    } written[] = {
        {"front/input2", "755098146"},
        {"left/time", "705"},
        {"right/drawer/input", "7386"},
    };
    for (const auto& [face, answer] : written) EXPECT_EQ(digitsOn("HomeLayer:" + std::string(face)), answer);
    visit(Wall::RIGHT, {"locker"});
    EXPECT_EQ(digitsOn("PosterView:front/drawer/input"), "7386");
    backToClassroom();

    visit(Wall::LEFT);
    EXPECT_EQ(shown("HomeLayer:left/input2"), "---");
    visit(Wall::LEFT, {"tv", "2"});
    ASSERT_EQ(top(), "BackLockerInput3");
    // Button 1 is left alone, so the first dial has to stay blank: two presses on the second and
    // one on the third turn "---" into "-21".
    press("22 3");
    back();
    // Two steps back, from the pad to the locker and from there to the wall, where the dials are
    // read.
    back();
    EXPECT_TRUE(canSee("HomeLayer:left/input2"));
    EXPECT_EQ(shown("HomeLayer:left/input2"), "-21");
    visit(Wall::LEFT, {"board"});  // the locker stands beside the cabinet
    EXPECT_EQ(shown("SetSquareView:front/input2"), "-21");

    backToClassroom();
    visit(Wall::FRONT);
    EXPECT_EQ(shown("HomeLayer:front/bonus/input2"), "---------");
    // Nine blank dials take one, two and three presses on the first three and one on the last,
    // which gives "123-----1". The helper ends in the locker, so its face is read first and the
    // wall's after one more back().
    setGreyLockersRightPad("FrontLockerInput3", "1 22 333 9");
    EXPECT_EQ(shown("FrontLocker:front/bonus/input2"), "123-----1");
    back();
    EXPECT_EQ(shown("HomeLayer:front/bonus/input2"), "123-----1");
}

namespace {

/// The animals that a close-up shows in plain sight, where their wall shows them, and another close-up that
/// shows the same spot, if any.
const struct AnimalInSight {
    Moves::Wall wall;
    const char* onWall;
    std::initializer_list<const char*> path;
    std::string inCloseUp;
    // A row that stops after inCloseUp keeps these defaults. The null name below is what tells
    // both tests to leave out the second close-up, so a row that sets one of the two must set the
    // other.
    std::initializer_list<const char*> otherPath = {};
    const char* inOtherCloseUp = nullptr;
} ANIMALS_IN_SIGHT[] = {
    {Moves::Wall::FRONT, "HomeLayer:front/open/animal", {"window"}, "Blind:front/animal"},
    {Moves::Wall::RIGHT,
     "HomeLayer:right/animal",
     {"boy"},
     "Lever:front/animal",
     {"door"},
     "Screen:front/animal"},
    {Moves::Wall::LEFT, "HomeLayer:left/mouse", {"boy", "obj"}, "Bucket:front/mouse"},
};

}  // namespace

TEST_F(ClassroomTest, NoAnimalIsOnTheWallsBeforeTheClear) {
    start({TRAMPOLINE_GAME_WON});
    for (const AnimalInSight& each : ANIMALS_IN_SIGHT) {
        visit(each.wall);
        EXPECT_FALSE(canSee(each.onWall)) << each.onWall;
        // A wall without a second close-up is done here. It needs no way back, as nothing was
        // opened on it.
        if (!each.inOtherCloseUp) continue;
        visit(each.wall, each.otherPath);
        EXPECT_FALSE(canSee(each.inOtherCloseUp)) << each.inOtherCloseUp;
        backToClassroom();
    }
}

// Follows each animal through being found: in sight on the wall and in the other close-up, then
// taken in its own close-up, then gone from both places. The steps can't be reordered, since
// taking the animal is what changes the answer.
TEST_F(ClassroomTest, AnAnimalThatACloseUpShowsIsOnItsWallUntilItIsFound) {
    start(clearedGame());
    for (const AnimalInSight& each : ANIMALS_IN_SIGHT) {
        visit(each.wall);
        EXPECT_TRUE(canSee(each.onWall)) << each.onWall;
        // Goes there and back each time it is called, so it serves both before and after the find
        // and leaves the classroom in front. The result is read before the way back, while the
        // close-up is still open.
        const auto seenInTheOtherCloseUp = [&] {
            visit(each.wall, each.otherPath);
            const bool isSeen = canSee(each.inOtherCloseUp);
            backToClassroom();
            return isSeen;
        };
        if (each.inOtherCloseUp) {
            EXPECT_TRUE(seenInTheOtherCloseUp()) << each.inOtherCloseUp;
        }
        visit(each.wall, each.path);
        wait(0.1);
        // The cast is to a reference, so a node that is no Widget throws at once rather than being
        // waited for in vain.
        const auto& animal = dynamic_cast<const engine::Widget&>(node(each.inCloseUp));
        // Being in sight is not enough: the animal must accept touches too, or the tap that takes
        // it could come too early.
        waitUntil("the animal to be within reach",
                  [&] { return animal.isTouchEnabled() && canSee(each.inCloseUp); });
        // Cuts the view and its first part off the path, so "Blind:front/animal" becomes "animal".
        take(each.inCloseUp.substr(each.inCloseUp.find('/') + 1));
        backToClassroom();
        visit(each.wall);
        EXPECT_FALSE(canSee(each.onWall)) << each.onWall << " is still there once found";
        if (each.inOtherCloseUp) {
            EXPECT_FALSE(seenInTheOtherCloseUp()) << each.inOtherCloseUp << " once found";
        }
    }
    // The flags are asked for only once, after the loop, so they hold what all the rows set: two
    // for each of three animals makes six. std::ssize keeps both sides signed.
    EXPECT_EQ(std::ssize(newFlags()), 2 * std::ssize(ANIMALS_IN_SIGHT)) << "each is got and counted";
}

TEST_F(ClassroomTest, EveryPictureOfALockDrawsItsFacesBeforeTheClear) {
    start();
    openEveryPictureWithFaces();
}

// The same pictures as before the clear, but from a cleared game, whose locks may have other faces
// to draw.
TEST_F(ClassroomTest, EveryPictureOfALockDrawsItsFacesAfterTheClear) {
    start(clearedGame());
    openEveryPictureWithFaces();
}

namespace {

/// Things that a view and a close-up of it both draw, and the taps from a wall to each of the two: the
/// erasers on the written sheet, the net under the box's lid, the bonus lock beside the computer, the
/// screwdriver in its drawer, the score in the locker's vents, its undone padlock, the angler's dream of a
/// rod, the fish in the ring room's bucket.
const struct DrawnTwice {
    Moves::Wall wall;
    std::vector<const char*> toView;
    std::string inView;
    // These taps go on from the view and not from the wall. In the last row door1, open and open
    // lead to RingRoom, and cat leads from there to FeedBucket.
    std::vector<const char*> toCloseUp;
    std::string inCloseUp;
} DRAWN_TWICE[] = {
    {Moves::Wall::FRONT, {}, "HomeLayer:front/escape", {"desk"}, "Penmanship:front/escape"},
    {Moves::Wall::FRONT, {}, "HomeLayer:front/net", {"box"}, "JumpBox:front/close"},
    {Moves::Wall::BACK, {}, "HomeLayer:back/escape", {"desk"}, "Penmanship:front/escape"},
    {Moves::Wall::RIGHT, {}, "HomeLayer:right/bonus", {"locker", "drawer"}, "PcView:front/locker/bonus"},
    {Moves::Wall::RIGHT, {}, "HomeLayer:right/driver", {"locker"}, "PosterView:front/driver"},
    {Moves::Wall::LEFT, {}, "HomeLayer:left/close", {"tv"}, "BackLocker:front/close"},
    {Moves::Wall::LEFT, {}, "HomeLayer:left/key", {"tv"}, "BackLocker:front/key"},
    {Moves::Wall::LEFT, {}, "HomeLayer:left/key", {"board"}, "SetSquareView:front/key"},
    {Moves::Wall::LEFT, {}, "HomeLayer:left/fish", {"boy"}, "BucketStudent:front/fish"},
    {Moves::Wall::BACK, {"door1", "open", "open"}, "RingRoom:front/fish", {"cat"}, "FeedBucket:front/fish"},
};

// Added to each start here that isn't a cleared game, because seenInBoth() walks the whole table
// and its last row has to get through door1 into RingRoom.
const Flags RING_ROOM_OPEN{used(ItemType::KEY), PIANO_DOOR_UNLOCKED};

}  // namespace

class DrawnTwiceTest : public ClassroomTest {
protected:
    /// Holds each close-up to its view, and returns what the views show, one after the other.
    std::string seenInBoth() {
        std::string seen;
        for (const DrawnTwice& each : DRAWN_TWICE) {
            visit(each.wall);
            for (const char* name : each.toView) tapOn(name);
            // Has to be read before the next taps, which put the close-up over the view.
            const bool inView = canSee(each.inView);
            for (const char* name : each.toCloseUp) tapOn(name);
            EXPECT_EQ(canSee(each.inCloseUp), inView) << each.inCloseUp;
            // Names follow the table's order with a space between them. A view that stands in two
            // rows appears twice, as HomeLayer:left/key does once the padlock is undone.
            if (inView) seen += (seen.empty() ? "" : " ") + each.inView;
            backToClassroom();
        }
        return seen;
    }
};

TEST_F(DrawnTwiceTest, BeforeTheScoreAndTheFishAreTaken) {
    start(RING_ROOM_OPEN);
    EXPECT_EQ(seenInBoth(),
              "HomeLayer:front/net HomeLayer:right/driver HomeLayer:left/close HomeLayer:left/fish");
}

TEST_F(DrawnTwiceTest, OnceTheScoreIsTakenAndTheFishFed) {
    start(RING_ROOM_OPEN + Flags{got(ItemType::SCORE), used(ItemType::FISH)});
    // Compared with the start above, HomeLayer:left/close and HomeLayer:left/fish have dropped out
    // and RingRoom:front/fish has come in.
    EXPECT_EQ(seenInBoth(), "HomeLayer:front/net HomeLayer:right/driver RingRoom:front/fish");
}

TEST_F(DrawnTwiceTest, OnceThePadlockOfTheChalkIsUndone) {
    start(RING_ROOM_OPEN + Flags{BACK_LOCKER_2_SOLVED, BACK_LOCKER_2_UNLOCKED});
    EXPECT_EQ(seenInBoth(),
              "HomeLayer:front/net HomeLayer:right/driver HomeLayer:left/close HomeLayer:left/key "
              "HomeLayer:left/key HomeLayer:left/fish");
}

TEST_F(DrawnTwiceTest, AfterTheClear) {
    start(clearedGame());
    EXPECT_EQ(seenInBoth(), "HomeLayer:front/escape HomeLayer:back/escape HomeLayer:right/bonus");
}
