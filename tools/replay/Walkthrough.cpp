#include "tools/replay/Walkthrough.h"

#include <algorithm>

#include "Common/Common.h"
#include "Manager/GameManager.h"
#include "engine/ui/Widget.h"
#include "tools/replay/Autoplay.h"

namespace walkthrough {
namespace {

using enum ConditionType;
using enum ItemType;
using enum Moves::Wall;
using Move = Step::Move;

// ---- Moves. A path is the names to tap one after the other, each a child of the page then in sight.

Move tap(const std::string& path) {
    return [names = Vesk::Common::splitString(path, " ")](Moves& game) {
        for (const std::string& name : names) {
            game.waitForInput();
            game.tapOn(name);
        }
    };
}

/// From wherever the player is. Every door on the way has fallen shut, and takes a tap to open.
Move go(Moves::Wall wall, const std::string& path) {
    return [wall, follow = tap(path)](Moves& game) {
        game.backToClassroom();
        game.visit(wall);
        follow(game);
    };
}

Move inRingRoom(const std::string& path) {
    return go(BACK, "door1 open open " + path);
}

Move onRoof(const std::string& path) {
    return go(BACK, "door2 open open door " + path);
}

Move onPhone(const std::string& icon) {
    return go(FRONT, "tv phone phone " + icon);
}

Move tapAt(const char* target) {
    return [=](Moves& game) { game.tap(target); };
}

Move select(ItemType item) {
    return [=](Moves& game) { game.select(item); };
}

/// On a child of the page, or on the page itself.
Move use(ItemType item, const char* name = nullptr) {
    return [=](Moves& game) {
        game.select(item);
        name ? game.tapOn(name) : game.tap(game.top() + ":front");
    };
}

Move inspect(ItemType item) {
    return [=](Moves& game) { game.inspect(item); };
}

Move press(const char* buttons) {
    return [=](Moves& game) {
        // Dials keep their places until the program ends, so in a second round they give in by themselves.
        game.wait(0.5);
        if (!Moves::isInputBlocked()) game.press(buttons);
    };
}

/// For the phone's pads, which lie over its view.
Move pressOn(const std::string& pad, const std::string& buttons) {
    return [=](Moves& game) {
        for (const char button : buttons) game.tap(pad + button);
    };
}

Move watch(float seconds) {
    return [=](Moves& game) { game.wait(seconds); };
}

const Move back = &Moves::back;
const Move tapItem = &Moves::tapItem;
const Move turnLeft = &Moves::turnLeft;
const Move turnPage = tapAt("TeacherDesk:front");

void win(Moves& game) {
    autoplay(*game.player);
}

void catchInMidJump(Moves& game) {
    const auto& animal = dynamic_cast<const engine::Widget&>(game.childInSight("animal"));
    game.waitUntil("the jump", [&] { return animal.isTouchEnabled() && animal.position().y > 500; });
    game.tapOn("animal");
}

// ---- The order of play. A lock's step looks at the clue first.

// clang-format off
const std::vector<Step> STEPS = {
    {"take the cutter",           got(CUTTER),           {go(RIGHT, "hat open item")}},
    {"cut the box open",          used(CUTTER),          {go(BACK, "board open"), use(CUTTER, "open")}},
    {"take the ink",              got(INK),              {go(BACK, "board open item")}},
    {"pour the ink",              used(INK),             {go(FRONT, "desk right"), use(INK)}},
    {"unlock the tall locker",    TALL_LOCKER_SOLVED,    {go(RIGHT, "locker obj"), back,
                                                          tap("input"), press("11 22 444 5555")}},
    {"take the broom",            got(BROOM),            {go(RIGHT, "locker open item")}},
    {"tickle the giraffe",        used(BROOM),           {go(LEFT, "giraffe"), use(BROOM, "obj")}},
    {"take the phone",            got(PHONE),            {go(LEFT, "boy phone")}},
    {"charge the phone",          used(PHONE),           {go(FRONT, "tv phone"), use(PHONE, "phone")}},
    {"unlock the bottom cabinet", CABINET_3_SOLVED,      {watch(8), go(LEFT, "board 3"), press("121212")}},
    {"take the broken pencil",    got(BROKEN_PENCIL),    {go(LEFT, "board 3 item3")}},
    {"unlock the bottom shelf",   SHELF_3_SOLVED,        {go(FRONT, "board left"), back, tap("right"),
                                                          go(BACK, "board 3"), press("11 22 33 44")}},
    {"take the sharpener",        got(SHARPENER),        {go(BACK, "board 3 item3")}},
    {"sharpen the pencil",        got(PENCIL),           {inspect(BROKEN_PENCIL), select(SHARPENER), tapItem}},
    {"rub the note",              used(PENCIL),          {go(BACK, "note"), use(PENCIL)}},
    {"unlock the phone",          PHONE_UNLOCKED,        {go(FRONT, "tv phone phone"),
                                                          pressOn("PassCodeDisplay:", "112334456678899")}},
    {"win the paddle game",       PADDLE_GAME_WON,       {onPhone("icon2"), win}},
    {"unlock the top shelf",      SHELF_1_SOLVED,        {go(RIGHT, "locker open open"),
                                                          go(BACK, "board 1"), press("1 2 33 44 5")}},
    {"take the key",              got(KEY),              {go(BACK, "board 1 item1")}},
    {"unlock the piano door",     used(KEY),             {go(BACK, "door1 input"), use(KEY, "obj")}},
    {"take the dumbbell",         got(DUMBBELL),         {inRingRoom("item obj")}},
    {"unlock the middle shelf",   SHELF_2_SOLVED,        {go(FRONT, "board str_ obj"),
                                                          go(BACK, "board 2"), press("111 444 5")}},
    {"take the ball",             got(BASKETBALL),       {go(BACK, "board 2 item2")}},
    {"shoot the ball",            used(BASKETBALL),      {go(BACK, "door2 obj"), use(BASKETBALL)}},
    {"unlock the PC's drawer",    PC_DRAWER_SOLVED,      {go(LEFT, "tv chair 1"), back, tap("2"), back, tap("3"),
                                                          back, tap("4"), go(RIGHT, "locker drawer open"),
                                                          press("1111111 222 33333333 444444")}},
    {"take the screwdriver",      got(SCREWDRIVER),      {go(RIGHT, "locker drawer open driver")}},
    {"unscrew the cone",          used(SCREWDRIVER),     {go(BACK, "door2 open open input"),
                                                          use(SCREWDRIVER, "1"), use(SCREWDRIVER, "2")}},
    {"weigh the pedal down",      used(DUMBBELL),        {onRoof("open"), use(DUMBBELL)}},
    {"take the writing brush",    got(WRITING_BRUSH),    {onRoof("open item")}},
    {"write",                     used(WRITING_BRUSH),   {go(FRONT, "desk"), use(WRITING_BRUSH, "touch")}},
    {"unlock the chalk's locker", BACK_LOCKER_2_SOLVED,  {go(FRONT, "desk"), go(LEFT, "tv 2"), press("1 222")}},
    {"take the chalk",            got(CHALK),            {go(LEFT, "tv 2 chalk")}},
    {"give the chalk",            used(CHALK),           {go(FRONT, "board str_"), use(CHALK, "obj")}},
    {"let the teacher write",     TEACHER_HAS_WRITTEN,   {turnLeft}},
    {"unlock the chalk drawer",   CHALK_DRAWER_SOLVED,   {go(FRONT, "board"), watch(7),
                                                          tap("obj open"), press("221212")}},
    {"take the battery",          got(BATTERY),          {go(FRONT, "board obj open battery")}},
    {"unlock the top cabinet",    CABINET_1_SOLVED,      {go(FRONT, "tv clock"), onRoof("boy black"), inRingRoom("desk"),
                                                          go(LEFT, "board 1"), press("1111111 33333")}},
    {"take the remote",           got(REMOTE),           {go(LEFT, "board 1 item1")}},
    {"insert the battery",        used(BATTERY),         {inspect(REMOTE), tapItem, tapItem, select(BATTERY), tapItem}},
    {"press the remote",          used(REMOTE),          {inspect(REMOTE), tapItem}},
    {"enter the app's password",  STORE_PASSWORD_ENTERED, {go(RIGHT, "door"),
                                                          onPhone("icon3"), pressOn("StoreInput:front/", "2334447777")}},
    {"win the trampoline game",   TRAMPOLINE_GAME_WON,   {onPhone("icon3"), win}},
    {"take the rod",              got(FISHING_ROD),      {onRoof("desk obj")}},
    {"catch the fish",            got(FISH),             {go(LEFT, "boy obj"), back, use(FISHING_ROD, "obj")}},
    {"put out the fish",          used(FISH),            {inRingRoom("cat"), use(FISH)}},
    {"let the cat leave",         CAT_LURED,             {turnLeft}},
    {"take the net",              got(NET),              {go(FRONT, "box open net")}},
    {"catch the plane",           got(PAPER_PLANE),      {go(FRONT, "window"), use(NET)}},
    {"unfold the plane",          got(PAPER),            {inspect(PAPER_PLANE), tapItem}},
    {"unlock the score's locker", BACK_LOCKER_1_SOLVED,  {go(BACK, "obj art"), watch(6), go(LEFT, "tv 1"), press("3 4")}},
    {"take the score",            got(SCORE),            {go(LEFT, "tv 1 score")}},
    {"place the score",           used(SCORE),           {go(BACK, "obj obj"), use(SCORE)}},
    {"let the boy play",          BOY_AT_ORGAN,          {turnLeft}},
    {"unlock the middle cabinet", CABINET_2_SOLVED,      {go(BACK, "obj obj"),
                                                          go(LEFT, "board 2"), press("1 222 333 4 5")}},
    {"take the dirty eraser",     got(DIRTY_ERASER),     {go(LEFT, "board 2 item2")}},
    {"clean the eraser",          got(CLEAN_ERASER),     {go(FRONT, "tv cleaner"), use(DIRTY_ERASER, "obj")}},
    {"wipe the set square",       used(CLEAN_ERASER),    {go(LEFT, "board board"), use(CLEAN_ERASER, "obj")}},
    {"unlock the glove's locker", FRONT_LOCKER_2_SOLVED, {go(FRONT, "board teacher"), go(FRONT, "tv 2"),
                                                          press("1111111 22222 33333  555555555 66666666  7 8888 999999")}},
    {"take the glove",            got(GLOVE),            {go(FRONT, "tv 2 item")}},
    {"take the hammer",           got(HAMMER),           {onRoof("boy red hammer")}},
    {"strike the gong",           used(HAMMER),          {inRingRoom("desk obj"), use(HAMMER)}},
    {"give the glove",            used(GLOVE),           {inRingRoom("ring"), use(GLOVE)}},
    {"unlock the soba's locker",  FRONT_LOCKER_1_SOLVED, {inRingRoom("ring"), watch(12),
                                                          go(FRONT, "tv 1"), press("122122")}},
    {"take the soba",             got(SOBA),             {go(FRONT, "tv 1 soba")}},
    {"give the soba",             used(SOBA),            {go(RIGHT, "boy hand"), use(SOBA)}},
    {"pull the lever",            SCREEN_RAISED,         {go(RIGHT, "boy lever")}},
    {"unlock the exit",           EXIT_SOLVED,           {go(RIGHT, "hat obj"), go(RIGHT, "boy"), go(RIGHT, "door input"),
                                                          press("11111111 222222 33 4444444  5 66666666 7777 888888")}},
    {"escape",                    GAME_CLEARED,          {go(RIGHT, "door open open")}},

    {"find the squirrel",         got(SQUIRREL),         {go(RIGHT, "boy animal")}},
    {"find the red kangaroo",     got(RED_KANGAROO),     {go(FRONT, "window"), catchInMidJump}},
    {"find the mouse",            got(MOUSE),            {go(LEFT, "boy obj mouse")}},
    {"unlock the kitten's locker", BONUS_FRONT_LOCKER_2_SOLVED, {go(BACK, "board open obj"),
                                                          go(FRONT, "tv 2"), press("111 222 333  4 5 6  777 8 9")}},
    {"find the kitten",           got(CAT),              {go(FRONT, "tv 2 cat")}},
    {"unlock the penguin's locker", BONUS_BACK_LOCKER_2_SOLVED, {go(FRONT, "desk touch"),
                                                          go(LEFT, "tv 2"), press("222 33")}},
    {"find the penguin",          got(PENGUIN),          {go(LEFT, "tv 2 pen")}},
    {"take the second score",     got(SECOND_SCORE),     {go(FRONT, "board desk"),
                                                          turnPage, turnPage, turnPage, turnPage, turnPage}},
    {"place the second score",    used(SECOND_SCORE),    {onRoof("open"), use(SECOND_SCORE)}},
    {"let the boy go up",         BOY_ON_ROOF,           {turnLeft}},
    {"unlock the rabbit's cabinet", BONUS_CABINET_3_SOLVED, {onRoof("open"), watch(13),
                                                          go(LEFT, "board 3"), press("212121")}},
    {"find the rabbit",           got(RABBIT),           {go(LEFT, "board 3 rabbit")}},
    {"unlock the tall locker again", BONUS_TALL_LOCKER_SOLVED, {go(RIGHT, "locker input"), press("53152")}},
    {"find the blue kangaroo",    got(BLUE_KANGAROO),    {go(RIGHT, "locker open animal")}},
    {"take the second broom",     got(SECOND_BROOM),     {go(RIGHT, "locker open item")}},
    {"knock the remote down",     got(SECOND_REMOTE),    {go(BACK, "door2 obj"), use(SECOND_BROOM)}},
    {"press the second remote",   used(SECOND_REMOTE),   {inspect(SECOND_REMOTE), tapItem}},
    {"unlock the bone's locker",  BONUS_FRONT_LOCKER_1_SOLVED, {go(LEFT, "tv tv"), watch(8),
                                                          go(FRONT, "tv 1"), press("211212")}},
    {"take the bone",             got(BONE),             {go(FRONT, "tv 1 image")}},
    {"put out the bone",          used(BONE),            {inRingRoom("cat"), use(BONE)}},
    {"let the dog come",          DOG_LURED,             {turnLeft}},
    {"find the dog",              got(DOG),              {inRingRoom("cat")}},
};
// clang-format on

size_t mainGameLength() {
    return std::ranges::find(STEPS, Flag(GAME_CLEARED), &Step::goal) - STEPS.begin() + 1;
}

/// Lets whatever the step has set off play out.
void returnToClassroom(Moves& game) {
    game.waitForInput();
    if (game.top() == "ClearScene") {
        game.watchEnding();
        game.enterClassroom();
    }
    if (GameManager::getInstance()->isItemViewLayer()) game.closeItem();
    game.backToClassroom();
}

}  // namespace

void Step::play(Moves& game) const {
    try {
        for (const Move& move : moves) {
            game.waitForInput();
            move(game);
        }
        game.waitUntil("its goal", [this] { return goal.isSet(); });
        returnToClassroom(game);
    } catch (const Player::Error& error) {
        throw Player::Error(std::string(name) + ": " + error.what());
    }
}

std::span<const Step> steps() {
    return STEPS;
}

std::span<const Step> mainGame() {
    return steps().first(mainGameLength());
}

std::span<const Step> bonusPhase() {
    return steps().subspan(mainGameLength());
}

void playFirst(Moves& game, size_t count) {
    game.enterClassroom();
    game.readTutorial();
    for (const Step& step : steps().first(std::min(count, STEPS.size()))) step.play(game);
}

}  // namespace walkthrough
