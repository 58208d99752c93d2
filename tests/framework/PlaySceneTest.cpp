#include "tests/support/GameTest.h"

using enum ItemType;

using PlaySceneTest = GameTest;

TEST_F(PlaySceneTest, APickUpIsSavedAndShown) {
    start();
    visit(Wall::RIGHT, {"hat", "open"});
    tapOn("item");
    wait(0.25);
    EXPECT_EQ(newFlags(), Flags{got(CUTTER)});
    EXPECT_TRUE(canSee("ItemViewLayer:itemViewLayer"));
    EXPECT_TRUE(heard("itemGet.mp3"));

    closeItem();
    EXPECT_FALSE(player->find("ItemViewLayer:"));
    EXPECT_TRUE(canSee("item:1003"));
}
