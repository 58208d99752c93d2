/*
 * Covers picking up, carrying, inspecting and using items, together with the animals, which are
 * kept in a list of their own. Tests start from a set of flags, act through the bar or a close-up
 * and then compare the saved flags, so an action that shows but isn't saved fails. Items are
 * addressed in the bar by number and their slots by name.
 */
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "framework/GameScene.h"
#include "items/BonusListLayer.h"
#include "items/ItemLayer.h"
#include "items/ItemViewLayer.h"
#include "tests/support/GameTest.h"
#include "tests/support/SaveCounter.h"

using enum ItemType;

class ItemsTest : public GameTest {
protected:
    /// The item of the open close-up.
    ItemType inspected() const {
        // The node found is the root of the layout, and its parent is the layer that knows the
        // item. With no close-up open the answer is NONE.
        const Node* root = player->find("ItemViewLayer:");
        return root ? dynamic_cast<ItemViewLayer&>(*root->parent()).getItemType() : NONE;
    }
    std::string slotOf(const std::string& id) const { return node("item:" + id).name(); }
};

TEST_F(ItemsTest, APickUpIsSavedShownAndFillsTheFirstGap) {
    start({got(BATTERY), got(KEY), got(NET), used(INK), got(PENGUIN)});
    // Five flags but three items: the ink is already used, and the penguin is an animal and takes
    // no place in the bar.
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 3);
    useUp(KEY);
    // Drops the flag that using the key has just set, so that the next call shows the pick-up
    // alone.
    newFlags();

    visit(Wall::RIGHT, {"hat", "open", "item"});
    wait(0.25);
    EXPECT_EQ(newFlags(), Flags{got(CUTTER)});
    EXPECT_EQ(inspected(), CUTTER);
    EXPECT_TRUE(heard("itemGet.mp3"));

    waitForInput();
    back();
    EXPECT_EQ(top(), "HatChair") << "the close-up covers the footer";
    closeItem();
    EXPECT_EQ(inspected(), NONE);
    // The cutter has moved into the second slot, which the key left empty, while the net keeps the
    // third.
    EXPECT_EQ(slotOf("1003") + slotOf("1010"), "item2item3");
}

TEST_F(ItemsTest, RowsOutsideTheirBlocksAreNeitherCarriedNorCounted) {
    // The files are written before launch(), so that the rows are there when the game reads its
    // data.
    writeFlags(folder, clearedGame() + Flags{got(ItemType{1100})});
    write("Item.csv", read("Item.csv") + "\n1200,1,0");
    launch();
    enterClassroom();
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 0);
    EXPECT_EQ(BonusListLayer::getGingerCount(), 0);
}

TEST_F(ItemsTest, AnItemCanBeHiddenOrPutAsideWithoutBeingUsed) {
    start({got(BATTERY), got(KEY)});
    ItemManager* items = ItemManager::getInstance();
    select(KEY);
    items->setVisible(KEY, false);
    // Hiding an item also takes the selection from it.
    EXPECT_FALSE(canSee("item:1009") || isSelected(KEY));
    items->setVisible(KEY, true);
    EXPECT_TRUE(canSee("item:1009"));

    items->removeForItemListLayer(BATTERY);
    EXPECT_EQ(items->getCurrentItemCount(), 1);
    EXPECT_FALSE(isUsed(BATTERY));
}

TEST_F(ItemsTest, ANodeLaidOverAnItemShowsAfterHalfASecond) {
    start();
    ItemLayer* item = ItemLayer::create();
    Node* overlay = engine::make<Node>();
    item->setRootNode(overlay);
    GameScene::current()->addChild(item);
    // Looks just before and just after the half second, at 0.45 and 0.55.
    wait(0.45);
    EXPECT_FALSE(overlay->isShown());
    wait(0.1);
    EXPECT_TRUE(overlay->isShown());
}

TEST_F(ItemsTest, AFullBarRefusesASeventhItem) {
    // Six items fill the bar, so the item in the hat has to stay where it is, without any flag.
    start({got(BATTERY), got(KEY), got(NET), got(FISH), got(INK), got(SOBA)});
    visit(Wall::RIGHT, {"hat", "open", "item"});
    wait(1);
    EXPECT_TRUE(play("show FrameLayer:frame/text").ends_with("text=道具满啦。\n"));
    play("tap FrameLayer:frame/Yes \n wait 1");
    EXPECT_EQ(newFlags(), Flags{});
    EXPECT_TRUE(canSee("HatChair:front/item"));
}

TEST_F(ItemsTest, EveryItemHasItsPicturesAndOneCloseUpMakesWayForTheNext) {
    start({got(BATTERY)});
    inspect(BATTERY);
    // Counts through the ids, so every number from BROOM to SECOND_REMOTE must be an item with
    // pictures. The battery's close-up is opened first to give the first round one to replace.
    for (int id = static_cast<int>(BROOM); id <= static_cast<int>(SECOND_REMOTE); ++id) {
        const auto item = static_cast<ItemType>(id);
        ItemManager::getInstance()->addItem(item);
        inspect(item);
        EXPECT_EQ(inspected(), item);
        EXPECT_TRUE(GameManager::getInstance()->isItemViewLayer());
        // Used up in each round, or the bar would be full after a few items.
        useUp(item);
        EXPECT_TRUE(isSelected(NONE));
    }
}

TEST_F(ItemsTest, TheBarLeavesAnAnimalsCloseUpAlone) {
    start(clearedGame() + Flags{got(BONE)});
    inspect(BONE);
    closeItem();
    GameScene::current()->getBonusListLayer()->addGinger(DOG);
    waitForInput();
    // Taps an item in the bar while the dog's close-up is open, which has to stay.
    tap("item:1029");
    wait(1);
    EXPECT_EQ(inspected(), DOG);
    EXPECT_EQ(dynamic_cast<Widget&>(node("BonusListLayer:layer/label")).image(), "number_1.png");
}

TEST_F(ItemsTest, AGameShutRightAfterTheLastAnimalStillGetsItsEnding) {
    Flags flags = clearedGame();
    // Marks every animal as found, as if the game had been closed before the ending could run.
    for (int id = int(BLUE_KANGAROO); id <= int(PENGUIN); ++id) flags.insert(used(ItemType{id}));
    start(flags);
    wait(3);
    ASSERT_EQ(top(), "ClearScene");
    EXPECT_TRUE(node("ClearScene:ginger").isVisible());
    // Once the ending has come, the animals' flags are gone from the save and the cleared game is
    // left.
    EXPECT_EQ(readFlags(folder), clearedGame());
}

TEST_F(ItemsTest, ThePlaneUnfoldsAndThePencilIsSharpenedInOneWriteEach) {
    start({got(PAPER_PLANE), got(BROKEN_PENCIL), got(SHARPENER)});
    const SaveCounter counter(folder);
    inspect(PAPER_PLANE);
    tapItem();
    tapItem();
    closeItem();
    EXPECT_EQ(newFlags(), (Flags{used(PAPER_PLANE), got(PAPER)}));
    // The count starts again each time it is asked for: the sharpening further down is one write
    // as well, and gives 1 and not 2.
    EXPECT_EQ(counter.savesOf("Item.csv"), 1);

    inspect(SHARPENER);
    tapItem();
    wait(2);
    // The first tap comes without the pencil selected, and must use up nothing.
    EXPECT_EQ(newFlags(), Flags{}) << "not without the pencil";
    select(BROKEN_PENCIL);
    tapItem();
    closeItem();
    EXPECT_EQ(newFlags(), (Flags{used(BROKEN_PENCIL), used(SHARPENER), got(PENCIL)}));
    EXPECT_EQ(counter.savesOf("Item.csv"), 1);
}

TEST_F(ItemsTest, TheRemoteIsTurnedOpenedFilledAndPressed) {
    start({got(REMOTE), got(BATTERY)});
    inspect(REMOTE);
    // Four taps turn the remote round and open its back. None of them sets a flag.
    for (int taps = 0; taps < 4; ++taps) tapItem();
    EXPECT_TRUE(canSee("Remocon:back/open"));
    EXPECT_EQ(newFlags(), Flags{});

    select(BATTERY);
    tapItem();
    EXPECT_EQ(newFlags(), Flags{used(BATTERY)});
    // The same tap that put the battery in now presses the remote, so the order of these steps
    // decides what a tap does.
    tapItem();
    EXPECT_EQ(newFlags(), Flags{used(REMOTE)});
    wait(4.5);
    EXPECT_TRUE(canSee("Projector:front/obj"));
    EXPECT_EQ(inspected(), NONE);

    wait(1.6);
    // The door on the right wall now leads to the Projector view, even after the first showing is
    // over.
    visit(Wall::RIGHT, {"door"});
    EXPECT_EQ(top(), "Projector");
}
