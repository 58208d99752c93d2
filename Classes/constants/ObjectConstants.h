/*
 * Holds the node names that views look up in their scene files, and two helpers that build
 * numbered names. Views pass a constant to child(), alone or through numbered(), as in HomeLayer's
 * back(numbered(DOOR, 1)). Each text has to match the name in the scene file letter for letter; a
 * constant's own name matters only to the code. The constants are plain char pointers, so
 * comparing two with == compares addresses, not texts.
 */
#pragma once

#include <string>

/// The names by which views find the nodes of their scene files.
namespace ObjectConstants::ObjectName {
// The underscore belongs to the text, so numbered(ACTION_, 2) gives "action_2", where a name
// without one gives "door2".
inline constexpr auto ACTION_ = "action_";
inline constexpr auto ALART = "alart";
inline constexpr auto ANGRY = "angry";
inline constexpr auto ANIMAL = "animal";
inline constexpr auto ART = "art";
// With FRONT, LEFT and RIGHT, one of the four wall names that HomeLayer looks up under its root.
inline constexpr auto BACK = "back";
inline constexpr auto BALL = "ball";
inline constexpr auto BAR = "bar";
inline constexpr auto BATTERY = "battery";
inline constexpr auto BEAR = "bear";
inline constexpr auto BLACK = "black";
inline constexpr auto BLOCK = "block";
inline constexpr auto BLUE = "blue";
inline constexpr auto BOARD = "board";
inline constexpr auto BONUS = "bonus";
inline constexpr auto BOX = "box";
inline constexpr auto BOY = "boy";
inline constexpr auto BTN = "btn";
inline constexpr auto CAPTION = "caption";
inline constexpr auto CAT = "cat";
inline constexpr auto CHAIR = "chair";
inline constexpr auto CHALK = "chalk";
inline constexpr auto CLEANER = "cleaner";
inline constexpr auto CLEAR = "clear";
inline constexpr auto CLOCK = "clock";
inline constexpr auto CLOSE = "close";
inline constexpr auto DESK = "desk";
inline constexpr auto DISPLAY = "display";
inline constexpr auto DOG = "dog";
inline constexpr auto DOOR = "door";
inline constexpr auto DOWN = "down";
inline constexpr auto DRAWER = "drawer";
inline constexpr auto DRIVER = "driver";
inline constexpr auto ENEMY_ = "enemy_";
inline constexpr auto ESCAPE = "escape";
inline constexpr auto FACE = "face";
inline constexpr auto FISH = "fish";
inline constexpr auto FOOT = "foot";
// Differs from FRONT by its ending alone; the two are separate names.
inline constexpr auto FRAME = "frame";
inline constexpr auto FRONT = "front";
inline constexpr auto GAUGE = "gauge";
inline constexpr auto GIRAFFE = "giraffe";
inline constexpr auto HAMMER = "hammer";
inline constexpr auto HAND = "hand";
inline constexpr auto HAT = "hat";
inline constexpr auto ICON = "icon";
inline constexpr auto IMAGE = "image";
inline constexpr auto INC = "inc";
inline constexpr auto INPUT = "input";
inline constexpr auto ITEM = "item";
inline constexpr auto KEY = "key";
inline constexpr auto LABEL = "label";
inline constexpr auto LEFT = "left";
inline constexpr auto LEVER = "lever";
inline constexpr auto LOCKER = "locker";
inline constexpr auto ME = "me";
inline constexpr auto MESSAGE = "message";
inline constexpr auto MOUSE = "mouse";
inline constexpr auto MUSIC = "music";
inline constexpr auto NET = "net";
inline constexpr auto NOTE = "note";
inline constexpr auto OBJ = "obj";
inline constexpr auto OK = "ok";
inline constexpr auto OPEN = "open";
inline constexpr auto PEN = "pen";
inline constexpr auto PHONE = "phone";
inline constexpr auto PLANE = "plane";
inline constexpr auto RABBIT = "rabbit";
inline constexpr auto RED = "red";
inline constexpr auto REMOTE = "remote";
inline constexpr auto RIGHT = "right";
inline constexpr auto RING = "ring";
inline constexpr auto SCORE = "score";
inline constexpr auto SHUJI = "shuji";
inline constexpr auto SOBA = "soba";
inline constexpr auto START = "start";
// Not only a stem for numbers: HomeLayer looks up "str_" just as it stands on its front and right
// walls.
inline constexpr auto STR_ = "str_";
inline constexpr auto TEACHER = "teacher";
inline constexpr auto TITLE = "title";
inline constexpr auto TOUCH = "touch";
inline constexpr auto TRASH = "trash";
inline constexpr auto TUTORIAL_ = "tutorial_";
inline constexpr auto TV = "tv";
inline constexpr auto WHITE = "white";
inline constexpr auto WINDOW = "window";
inline constexpr auto YELLOW = "yellow";
}  // namespace ObjectConstants::ObjectName

namespace ObjectName = ObjectConstants::ObjectName;

/// The name of one of several like nodes: "door2".
inline std::string numbered(const char* name, int number) {
    // Nothing is put between the two parts and the number is not padded: DOOR with 2 gives
    // "door2", with 10 "door10". to_string makes a std::string, which lets + join it to a char
    // pointer.
    return name + std::to_string(number);
}

/// The name of a node that has only a number: "2".
inline std::string numbered(int number) {
    // For nodes such as the front wall's blue lamps, which HomeLayer finds as "1" and "2".
    return std::to_string(number);
}
