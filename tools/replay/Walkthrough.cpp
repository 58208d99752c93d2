/*
 * The whole game is held as a table of steps, each with a name, a goal flag, the moves towards it,
 * the flags it waits for and sometimes a lock with its answer. Small factories build the moves as
 * closures, which touch nothing until `Step::play` hands them a `Moves`. `play` checks the flags,
 * runs the moves, presses the lock's answer, waits for the goal and returns to the classroom,
 * where the next step expects to start. The order of the table matters: the step whose goal is
 * GAME_CLEARED ends the main game, and what follows it is the bonus phase.
 */
#include "tools/replay/Walkthrough.h"

#include <algorithm>

#include "Common/Common.h"
#include "Manager/GameManager.h"
#include "engine/ui/Widget.h"
#include "phone/PassCodeDisplay.h"
#include "phone/StoreInput.h"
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
#include "tools/replay/Autoplay.h"

namespace walkthrough {
namespace {

using enum ConditionType;
using enum ItemType;
using enum Moves::Wall;
using Move = Step::Move;

// ---- Moves. A path is the names to tap one after the other, each a child of the page then in sight.

Move tap(const std::string& path) {
    // The path is split once, when the move is built, and the closure keeps the names. "desk
    // right" becomes two taps: "desk" on the page in sight, then "right" on the page in sight
    // after that.
    return [names = Vesk::Common::splitString(path, " ")](Moves& game) {
        for (const std::string& name : names) {
            // The tap before may still be changing the page, so each name is looked up only after
            // the game takes input again.
            game.waitForInput();
            game.tapOn(name);
        }
    };
}

/// From wherever the player is. Every door on the way has fallen shut, and takes a tap to open.
Move go(Moves::Wall wall, const std::string& path) {
    // The path becomes a move of its own, built here and kept in the closure, so that it can run
    // after the walk to the wall.
    return [wall, follow = tap(path)](Moves& game) {
        // The order is fixed: the wall is reached from the classroom, and the first name of the
        // path is a child of what the wall shows. `go(RIGHT, "hat open item")` therefore works
        // from any page, and a step can chain several of them to collect clues on different walls.
        game.backToClassroom();
        game.visit(wall);
        follow(game);
    };
}

// The path is added to the way in, so its first name belongs to the room behind the door: "item
// obj" gives the taps door1, open, open, item, obj. Steps of the main game that come this way wait
// for `used(KEY)`, either directly or through another step, as giving the glove does through the
// gong.
Move inRingRoom(const std::string& path) {
    return go(BACK, "door1 open open " + path);
}

// The way here has one tap more than the way to the ring room, "door", before the path begins.
// Steps of the main game that use it wait for `used(SCREWDRIVER)`, directly, through their lock or
// through an earlier step.
Move onRoof(const std::string& path) {
    return go(BACK, "door2 open open door " + path);
}

// "phone" stands twice because the page opened by the first tap has a child of the same name. The
// steps that use this wait for PHONE_UNLOCKED, or for STORE_PASSWORD_ENTERED, whose own step waits
// for it; before that, the pass code's pad is in the way.
Move onPhone(const std::string& icon) {
    return go(FRONT, "tv phone phone " + icon);
}

// Takes a full target such as "TeacherDesk:front", not a child's name as `tap` does. The closure
// keeps the pointer and not the characters, so the text must outlive the table, as a string
// literal does.
Move tapAt(const char* target) {
    return [=](Moves& game) { game.tap(target); };
}

// The item is captured by value, since the move runs long after this call has returned.
Move select(ItemType item) {
    return [=](Moves& game) { game.select(item); };
}

/// On a child of the page, or on the page itself.
Move use(ItemType item, const char* name = nullptr) {
    return [=](Moves& game) {
        // The item has to be in hand before the tap, because the tap is what applies it.
        game.select(item);
        // Without a name, the target is put together when the move runs, from the view that is on
        // top by then. With "TeacherDesk" on top it is "TeacherDesk:front". This is why `use(INK)`
        // can follow a `go` without saying where it led.
        name ? game.tapOn(name) : game.tap(game.top() + ":front");
    };
}

// Steps follow this with `tapItem` to act on the item. None of them closes the item's view again:
// `returnToClassroom` does that if it is still open.
Move inspect(ItemType item) {
    return [=](Moves& game) { game.inspect(item); };
}

/// For the phone's pads, which lie over its view.
Move pressOn(const std::string& pad, const std::string& buttons) {
    return [=](Moves& game) {
        // Each character makes one target: "PassCodeDisplay:" and '1' give "PassCodeDisplay:1",
        // while "StoreInput:front/" and '2' give "StoreInput:front/2". A space would become a
        // target as well, so these answers are written without the gaps that the other locks'
        // answers have.
        for (const char button : buttons) game.tap(pad + button);
    };
}

// Builds the lock of a pad from its class, so that the scene's name and the factory cannot
// disagree. The phone's two locks are written out with a scene name alone, which leaves `create`
// null and makes `play` leave the pressing to the moves.
template <class Pad>
Lock pad(std::string presses, std::vector<Flag> waitsFor = {}) {
    // The cast gives the lambda one return type whatever the pad, as `create` needs. No pad is
    // made here, only the means to make one.
    return {Pad::LAYER_NAME, [] { return static_cast<ObjectLayer*>(Pad::create()); }, std::move(presses),
            std::move(waitsFor)};
}

// Lets time pass without a touch, for clues that have to be watched. Its place among the moves
// counts: the step for the soba's locker watches for 12 seconds in the ring room and only then
// walks to the locker.
Move watch(float seconds) {
    return [=](Moves& game) { game.wait(seconds); };
}

// A pointer to a member function of `Moves` fits `Step::Move`, which calls it on the game it is
// given. These constants must stay above STEPS: objects at namespace scope are built in the order
// of the file, and the table copies them while it is being built.
const Move back = &Moves::back;
const Move tapItem = &Moves::tapItem;
// This can be a whole step. Once the chalk is given, for instance, one turn away is the only touch
// before `play` waits for TEACHER_HAS_WRITTEN.
const Move turnLeft = &Moves::turnLeft;
// The step for the second score taps this five times. As five separate moves they get a
// `waitForInput` between them from `play`, which `tapAt` itself does not do.
const Move turnPage = tapAt("TeacherDesk:front");

// The mini-game must already be open, so the steps put `onPhone` with its icon in front.
void win(Moves& game) {
    autoplay(*game.player);
}

void catchInMidJump(Moves& game) {
    // The widget is looked up once and kept by reference, so that the condition below reads its
    // current state each time it is asked.
    const auto& animal = dynamic_cast<const engine::Widget&>(game.childInSight("animal"));
    // Both tests are needed: the animal must take touches, and it must be above 500, which rules
    // out the beginning and the end of the jump.
    game.waitUntil("the jump", [&] { return animal.isTouchEnabled() && animal.position().y > 500; });
    // The tap follows at once. A `waitForInput` here, as `tap` has, could let the jump go by.
    game.tapOn("animal");
}

// ---- The order of play. A lock's step looks at the clue first.

// clang-format off
const std::vector<Step> STEPS = {
    {"take the cutter",           got(CUTTER),           {go(RIGHT, "hat open item")}},
    {"cut the box open",          used(CUTTER),          {go(BACK, "board open"), use(CUTTER, "open")}, {got(CUTTER)}},
    {"take the ink",              got(INK),              {go(BACK, "board open item")}, {used(CUTTER)}},
    {"pour the ink",              used(INK),             {go(FRONT, "desk right"), use(INK)}, {got(INK)}},
    {"unlock the tall locker",    TALL_LOCKER_SOLVED,    {go(RIGHT, "locker obj"), back, tap("input")}, {},
                                                         pad<DustClothInput>("11 22 444 5555")},
    {"take the broom",            got(BROOM),            {go(RIGHT, "locker open item")}, {TALL_LOCKER_SOLVED}},
    {"tickle the giraffe",        used(BROOM),           {go(LEFT, "giraffe"), use(BROOM, "obj")}, {got(BROOM)}},
    {"take the phone",            got(PHONE),            {go(LEFT, "boy phone")}, {used(BROOM)}},
    {"charge the phone",          used(PHONE),           {go(FRONT, "tv phone"), use(PHONE, "phone")}, {got(PHONE)}},
    {"unlock the bottom cabinet", CABINET_3_SOLVED,      {watch(8), go(LEFT, "board 3")}, {},
                                                         pad<SetSquareViewInput3>("121212")},
    {"take the broken pencil",    got(BROKEN_PENCIL),    {go(LEFT, "board 3 item3")}, {CABINET_3_SOLVED}},
    {"unlock the bottom shelf",   SHELF_3_SOLVED,        {go(FRONT, "board left"), back, tap("right"),
                                                          go(BACK, "board 3")}, {},
                                                         pad<BoxViewInput3>("11 22 33 44")},
    {"take the sharpener",        got(SHARPENER),        {go(BACK, "board 3 item3")}, {SHELF_3_SOLVED}},
    {"sharpen the pencil",        got(PENCIL),           {inspect(BROKEN_PENCIL), select(SHARPENER), tapItem},
                                                         {got(BROKEN_PENCIL), got(SHARPENER)}},
    {"rub the note",              used(PENCIL),          {go(BACK, "note"), use(PENCIL)}, {got(PENCIL)}},
    {"unlock the phone",          PHONE_UNLOCKED,        {go(FRONT, "tv phone phone"),
                                                          pressOn("PassCodeDisplay:", "112334456678899")},
                                                         {used(PHONE), used(PENCIL)}, Lock{PassCodeDisplay::LAYER_NAME}},
    {"win the paddle game",       PADDLE_GAME_WON,       {onPhone("icon2"), win}, {PHONE_UNLOCKED}},
    {"unlock the top shelf",      SHELF_1_SOLVED,        {go(RIGHT, "locker open open"), go(BACK, "board 1")},
                                                         {TALL_LOCKER_SOLVED},
                                                         pad<BoxViewInput1>("1 2 33 44 5", {TALL_LOCKER_UNLOCKED})},
    {"take the key",              got(KEY),              {go(BACK, "board 1 item1")}, {SHELF_1_SOLVED}},
    {"unlock the piano door",     used(KEY),             {go(BACK, "door1 input"), use(KEY, "obj")}, {got(KEY)}},
    {"take the dumbbell",         got(DUMBBELL),         {inRingRoom("item obj")}, {used(KEY), PADDLE_GAME_WON}},
    {"unlock the middle shelf",   SHELF_2_SOLVED,        {go(FRONT, "board str_ obj"), go(BACK, "board 2")}, {},
                                                         pad<BoxViewInput2>("111 444 5")},
    {"take the ball",             got(BASKETBALL),       {go(BACK, "board 2 item2")}, {SHELF_2_SOLVED}},
    {"shoot the ball",            used(BASKETBALL),      {go(BACK, "door2 obj"), use(BASKETBALL)}, {got(BASKETBALL)}},
    {"unlock the PC's drawer",    PC_DRAWER_SOLVED,      {go(LEFT, "tv chair 1"), back, tap("2"), back, tap("3"),
                                                          back, tap("4"), go(RIGHT, "locker drawer open")}, {},
                                                         pad<PcRightInput>("1111111 222 33333333 444444")},
    {"take the screwdriver",      got(SCREWDRIVER),      {go(RIGHT, "locker drawer open driver")}, {PC_DRAWER_SOLVED}},
    {"unscrew the cone",          used(SCREWDRIVER),     {go(BACK, "door2 open open input"),
                                                          use(SCREWDRIVER, "1"), use(SCREWDRIVER, "2")},
                                                         {got(SCREWDRIVER), used(BASKETBALL)}},
    {"weigh the pedal down",      used(DUMBBELL),        {onRoof("open"), use(DUMBBELL)}, {got(DUMBBELL), used(SCREWDRIVER)}},
    {"take the writing brush",    got(WRITING_BRUSH),    {onRoof("open item")}, {used(DUMBBELL)}},
    {"write",                     used(WRITING_BRUSH),   {go(FRONT, "desk"), use(WRITING_BRUSH, "touch")},
                                                         {got(WRITING_BRUSH), used(INK)}},
    {"unlock the chalk's locker", BACK_LOCKER_2_SOLVED,  {go(FRONT, "desk"), go(LEFT, "tv 2")}, {},
                                                         pad<BackLockerInput2>("1 222", {used(WRITING_BRUSH)})},
    {"take the chalk",            got(CHALK),            {go(LEFT, "tv 2 chalk")}, {BACK_LOCKER_2_SOLVED}},
    {"give the chalk",            used(CHALK),           {go(FRONT, "board str_"), use(CHALK, "obj")}, {got(CHALK)}},
    {"let the teacher write",     TEACHER_HAS_WRITTEN,   {turnLeft}, {used(CHALK)}},
    {"unlock the chalk drawer",   CHALK_DRAWER_SOLVED,   {go(FRONT, "board"), watch(7), tap("obj open")},
                                                         {TEACHER_HAS_WRITTEN}, pad<ChalkDrawerInput>("221212")},
    {"take the battery",          got(BATTERY),          {go(FRONT, "board obj open battery")}, {CHALK_DRAWER_SOLVED}},
    {"unlock the top cabinet",    CABINET_1_SOLVED,      {go(FRONT, "tv clock"), onRoof("boy black"), inRingRoom("desk"),
                                                          go(LEFT, "board 1")}, {},
                                                         pad<SetSquareViewInput1>("1111111 33333", {used(SCREWDRIVER), used(KEY)})},
    {"take the remote",           got(REMOTE),           {go(LEFT, "board 1 item1")}, {CABINET_1_SOLVED}},
    {"insert the battery",        used(BATTERY),         {inspect(REMOTE), tapItem, tapItem, select(BATTERY), tapItem},
                                                         {got(BATTERY), got(REMOTE)}},
    {"press the remote",          used(REMOTE),          {inspect(REMOTE), tapItem}, {used(BATTERY)}},
    {"enter the app's password",  STORE_PASSWORD_ENTERED, {go(RIGHT, "door"),
                                                          onPhone("icon3"), pressOn("StoreInput:front/", "2334447777")},
                                                         {used(REMOTE), PHONE_UNLOCKED}, Lock{StoreInput::LAYER_NAME}},
    {"win the trampoline game",   TRAMPOLINE_GAME_WON,   {onPhone("icon3"), win}, {STORE_PASSWORD_ENTERED}},
    {"take the rod",              got(FISHING_ROD),      {onRoof("desk obj")}, {used(SCREWDRIVER)}},
    {"catch the fish",            got(FISH),             {go(LEFT, "boy obj"), back, use(FISHING_ROD, "obj")}, {got(FISHING_ROD)}},
    {"put out the fish",          used(FISH),            {inRingRoom("cat"), use(FISH)}, {got(FISH), used(KEY)}},
    {"let the cat leave",         CAT_LURED,             {turnLeft}, {used(FISH)}},
    {"take the net",              got(NET),              {go(FRONT, "box open net")}, {CAT_LURED}},
    {"catch the plane",           got(PAPER_PLANE),      {go(FRONT, "window"), use(NET)}, {got(NET), TRAMPOLINE_GAME_WON}},
    {"unfold the plane",          got(PAPER),            {inspect(PAPER_PLANE), tapItem}, {got(PAPER_PLANE)}},
    {"unlock the score's locker", BACK_LOCKER_1_SOLVED,  {go(BACK, "obj art"), watch(6), go(LEFT, "tv 1")}, {},
                                                         pad<BackLockerInput1>("3 4")},
    {"take the score",            got(SCORE),            {go(LEFT, "tv 1 score")}, {BACK_LOCKER_1_SOLVED}},
    {"place the score",           used(SCORE),           {go(BACK, "obj obj"), use(SCORE)}, {got(SCORE)}},
    {"let the boy play",          BOY_AT_ORGAN,          {turnLeft}, {used(SCORE)}},
    {"unlock the middle cabinet", CABINET_2_SOLVED,      {go(BACK, "obj obj"), go(LEFT, "board 2")}, {},
                                                         pad<SetSquareViewInput2>("1 222 333 4 5", {BOY_AT_ORGAN})},
    {"take the dirty eraser",     got(DIRTY_ERASER),     {go(LEFT, "board 2 item2")}, {CABINET_2_SOLVED}},
    {"clean the eraser",          got(CLEAN_ERASER),     {go(FRONT, "tv cleaner"), use(DIRTY_ERASER, "obj")}, {got(DIRTY_ERASER)}},
    {"wipe the set square",       used(CLEAN_ERASER),    {go(LEFT, "board board"), use(CLEAN_ERASER, "obj")}, {got(CLEAN_ERASER)}},
    {"unlock the glove's locker", FRONT_LOCKER_2_SOLVED, {go(FRONT, "board teacher"), go(FRONT, "tv 2")}, {},
                                                         pad<FrontLockerInput2>("1111111 22222 33333  555555555 66666666  7 8888 999999",
                                                                                {got(PAPER), used(CLEAN_ERASER), TEACHER_HAS_WRITTEN})},
    {"take the glove",            got(GLOVE),            {go(FRONT, "tv 2 item")}, {FRONT_LOCKER_2_SOLVED}},
    {"take the hammer",           got(HAMMER),           {onRoof("boy red hammer")}, {used(SCREWDRIVER)}},
    {"strike the gong",           used(HAMMER),          {inRingRoom("desk obj"), use(HAMMER)}, {got(HAMMER), used(KEY), PADDLE_GAME_WON}},
    {"give the glove",            used(GLOVE),           {inRingRoom("ring"), use(GLOVE)}, {got(GLOVE), used(HAMMER)}},
    {"unlock the soba's locker",  FRONT_LOCKER_1_SOLVED, {inRingRoom("ring"), watch(12), go(FRONT, "tv 1")}, {},
                                                         pad<FrontLockerInput1>("122122", {used(GLOVE)})},
    {"take the soba",             got(SOBA),             {go(FRONT, "tv 1 soba")}, {FRONT_LOCKER_1_SOLVED}},
    {"give the soba",             used(SOBA),            {go(RIGHT, "boy hand"), use(SOBA)}, {got(SOBA)}},
    {"pull the lever",            SCREEN_RAISED,         {go(RIGHT, "boy lever")}, {used(SOBA)}},
    {"unlock the exit",           EXIT_SOLVED,           {go(RIGHT, "hat obj"), go(RIGHT, "boy"), go(RIGHT, "door input")},
                                                         {SCREEN_RAISED},
                                                         pad<ScreenInput>("11111111 222222 33 4444444  5 66666666 7777 888888")},
    {"escape",                    GAME_CLEARED,          {go(RIGHT, "door open open")}, {EXIT_SOLVED}},

    {"find the squirrel",         got(SQUIRREL),         {go(RIGHT, "boy animal")}},
    {"find the red kangaroo",     got(RED_KANGAROO),     {go(FRONT, "window"), catchInMidJump}},
    {"find the mouse",            got(MOUSE),            {go(LEFT, "boy obj mouse")}},
    {"unlock the kitten's locker", BONUS_FRONT_LOCKER_2_SOLVED, {go(BACK, "board open obj"), go(FRONT, "tv 2")}, {},
                                                         pad<FrontLockerInput3>("111 222 333  4 5 6  777 8 9")},
    {"find the kitten",           got(CAT),              {go(FRONT, "tv 2 cat")}, {BONUS_FRONT_LOCKER_2_SOLVED}},
    {"unlock the penguin's locker", BONUS_BACK_LOCKER_2_SOLVED, {go(FRONT, "desk touch"), go(LEFT, "tv 2")}, {},
                                                         pad<BackLockerInput3>("222 33", {used(WRITING_BRUSH)})},
    {"find the penguin",          got(PENGUIN),          {go(LEFT, "tv 2 pen")}, {BONUS_BACK_LOCKER_2_SOLVED}},
    {"take the second score",     got(SECOND_SCORE),     {go(FRONT, "board desk"),
                                                          turnPage, turnPage, turnPage, turnPage, turnPage}},
    {"place the second score",    used(SECOND_SCORE),    {onRoof("open"), use(SECOND_SCORE)}, {got(SECOND_SCORE)}},
    {"let the boy go up",         BOY_ON_ROOF,           {turnLeft}, {used(SECOND_SCORE)}},
    {"unlock the rabbit's cabinet", BONUS_CABINET_3_SOLVED, {onRoof("open"), watch(13), go(LEFT, "board 3")}, {},
                                                         pad<SetSquareViewInput4>("212121", {BOY_ON_ROOF})},
    {"find the rabbit",           got(RABBIT),           {go(LEFT, "board 3 rabbit")}, {BONUS_CABINET_3_SOLVED}},
    {"unlock the tall locker again", BONUS_TALL_LOCKER_SOLVED, {go(RIGHT, "locker input")}, {},
                                                         pad<DustClothInput2>("53152")},
    {"find the blue kangaroo",    got(BLUE_KANGAROO),    {go(RIGHT, "locker open animal")}, {BONUS_TALL_LOCKER_SOLVED}},
    {"take the second broom",     got(SECOND_BROOM),     {go(RIGHT, "locker open item")}, {BONUS_TALL_LOCKER_SOLVED}},
    {"knock the remote down",     got(SECOND_REMOTE),    {go(BACK, "door2 obj"), use(SECOND_BROOM)}, {got(SECOND_BROOM)}},
    {"press the second remote",   used(SECOND_REMOTE),   {inspect(SECOND_REMOTE), tapItem}, {got(SECOND_REMOTE)}},
    {"unlock the bone's locker",  BONUS_FRONT_LOCKER_1_SOLVED, {go(LEFT, "tv tv"), watch(8), go(FRONT, "tv 1")}, {},
                                                         pad<FrontLockerInput4>("211212", {used(SECOND_REMOTE)})},
    {"take the bone",             got(BONE),             {go(FRONT, "tv 1 image")}, {BONUS_FRONT_LOCKER_1_SOLVED}},
    {"put out the bone",          used(BONE),            {inRingRoom("cat"), use(BONE)}, {got(BONE)}},
    {"let the dog come",          DOG_LURED,             {turnLeft}, {used(BONE)}},
    {"find the dog",              got(DOG),              {inRingRoom("cat")}, {DOG_LURED}},
};
// clang-format on

size_t mainGameLength() {
    // Adding one turns the index of the escape into a count that includes it: at index 2 it would
    // make the length 3. Some step must keep GAME_CLEARED as its goal, or the length would exceed
    // the table and the spans cut with it would be invalid.
    return std::ranges::find(STEPS, Flag(GAME_CLEARED), &Step::goal) - STEPS.begin() + 1;
}

// Expects the lock's pad to be on top already, which the last of the step's moves sees to.
void pressAnswer(Moves& game, const std::string& buttons) {
    // Dials keep their places until the program ends, so in a second round they give in by themselves.
    game.wait(0.5);
    // Input that is blocked after the pause means that the pad has accepted the places its dials
    // were left in. Further presses would then only disturb it. An untouched pad still takes input
    // and gets the full answer.
    if (!Moves::isInputBlocked()) game.press(buttons);
}

/// Lets whatever the step has set off play out.
void returnToClassroom(Moves& game) {
    // The goal can be set while its animation is still running, so what is on top is asked only
    // once the game takes input again.
    game.waitForInput();
    // After the escape there is no classroom to return to. The ending has to be watched and the
    // game entered again from the title, which also puts the bonus phase's first step where it
    // expects to start.
    if (game.top() == "ClearScene") {
        game.watchEnding();
        game.enterClassroom();
    }
    // An item looked at lies over the page, so it is closed before the way back begins.
    if (GameManager::getInstance()->isItemViewLayer()) game.closeItem();
    game.backToClassroom();
}

}  // namespace

void Step::play(Moves& game) const {
    try {
        // This comes before the first touch, so a step taken too early names what is missing
        // instead of failing somewhere on its way, and the game stays as it was.
        if (const std::string before = untakenBefore(); !before.empty())
            throw Player::Error("it waits for " + before + ", not taken yet");
        for (const Move& move : moves) {
            // Moves such as `use` and `tapAt` do not wait by themselves, so the wait between two
            // moves is made here for all of them.
            game.waitForInput();
            move(game);
        }
        // Both tests count: a step may have no lock, and a lock without `create` has had its
        // answer pressed by the moves.
        if (lock && lock->create) {
            game.waitForInput();
            pressAnswer(game, lock->presses);
        }
        // Success is judged by the flag, not by the touches having gone through. Leaving before it
        // is set could cut short what sets it.
        game.waitUntil("its goal", [this] { return goal.isSet(); });
        returnToClassroom(game);
    } catch (const Player::Error& error) {
        // The step's name is put in front, since the error of a single tap does not tell where in
        // the game it happened: "take the ink: ...".
        throw Player::Error(std::string(name) + ": " + error.what());
    }
}

std::string Step::untakenBefore() const {
    // A copy, because the lock's flags are added to it and the table must stay as it is.
    std::vector<Flag> awaited = needs;
    if (lock) awaited.insert(awaited.end(), lock->waitsFor.begin(), lock->waitsFor.end());
    std::string names;
    // Going through the table turns flags back into step names, and lists them in the order of
    // play and not in that of `needs`. For the app's password in a new game this gives "unlock the
    // phone", "press the remote", although the remote's flag is listed first.
    for (const Step& other : STEPS) {
        // Only flags that are some step's goal can be reported. TALL_LOCKER_UNLOCKED, which the
        // top shelf's pad waits for, is no goal and is passed over; that step's own moves open the
        // locker on the way. A flag listed twice is still named once.
        if (std::ranges::count(awaited, other.goal) && !other.goal.isSet())
            names += (names.empty() ? "\"" : ", \"") + std::string(other.name) + '"';
    }
    return names;
}

// The span only points into STEPS, which lasts until the program ends. It must not be used while
// objects at namespace scope in other files are being built, since the table may not exist yet.
std::span<const Step> steps() {
    return STEPS;
}

std::span<const Step> mainGame() {
    return steps().first(mainGameLength());
}

// Starts right behind the escape, so together with `mainGame` it covers the table without gap or
// overlap.
std::span<const Step> bonusPhase() {
    return steps().subspan(mainGameLength());
}

const Step& step(std::string_view name) {
    // The name is a `string_view`, so the characters are compared; two `const char*` would be
    // compared by address.
    const auto found = std::ranges::find(STEPS, name, &Step::name);
    if (found == STEPS.end()) throw Player::Error("no step is called \"" + std::string(name) + '"');
    return *found;
}

void playFirst(Moves& game, size_t count) {
    // The title and the tutorial have to be passed before the first step, whose moves start in the
    // classroom. A count of 0 stops here, with the tutorial read.
    game.enterClassroom();
    game.readTutorial();
    // The count is capped because `first` must not be asked for more than the table holds. A count
    // beyond the main game simply carries on into the bonus phase, since the escape's step ends in
    // a classroom again.
    for (const Step& step : steps().first(std::min(count, STEPS.size()))) step.play(game);
}

}  // namespace walkthrough
