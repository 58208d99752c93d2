#pragma once

/// The ids of "Item.csv".
enum class ItemType {
    NONE = 0,

    BATTERY = 1001,
    BROOM = 1002,
    CUTTER = 1003,
    DUMBBELL = 1004,
    FISH = 1005,
    FISHING_ROD = 1006,
    GLOVE = 1007,
    HAMMER = 1008,
    KEY = 1009,
    NET = 1010,
    PAPER = 1011,
    PAPER_PLANE = 1012,
    PHONE = 1013,
    REMOTE = 1014,
    SCORE = 1015,
    SOBA = 1016,
    DIRTY_ERASER = 1017,
    CLEAN_ERASER = 1018,
    INK = 1019,
    WRITING_BRUSH = 1020,
    CHALK = 1021,
    SCREWDRIVER = 1022,
    BROKEN_PENCIL = 1023,
    BASKETBALL = 1024,
    SHARPENER = 1025,
    PENCIL = 1026,

    // Everything from here on belongs to the bonus phase.
    SECOND_SCORE = 1027,
    SECOND_BROOM = 1028,
    BONE = 1029,
    SECOND_REMOTE = 1030,

    BLUE_KANGAROO = 1101,
    RED_KANGAROO = 1102,
    RABBIT = 1103,
    MOUSE = 1104,
    SQUIRREL = 1105,
    CAT = 1106,
    DOG = 1107,
    PENGUIN = 1108,
};

// The table keeps a block of ids for things to carry, and one for animals.

constexpr bool goesIntoBar(ItemType item) {
    return item <= ItemType{1099};
}

constexpr bool isAnimal(ItemType item) {
    return item >= ItemType::BLUE_KANGAROO && item <= ItemType{1199};
}

constexpr bool isOfBonusPhase(ItemType item) {
    return isAnimal(item) || (item >= ItemType::SECOND_SCORE && item <= ItemType::SECOND_REMOTE);
}
