/*
 * Shows one item enlarged in a popup and, on closing, shrinks it away towards its place in the
 * bar. The type picks the node: paper, remotes and pencil parts get interactive layers, the rest a
 * plain picture. The life of the layer drives two shared states: the constructor sets the view
 * flag and hides the ad panel, and the destructor reverses both.
 */
#include "items/ItemViewLayer.h"

#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "items/PaperAirplane.h"
#include "items/Pencil.h"
#include "items/Remocon.h"

namespace Name = Constants::ItemViewLayer;

namespace {

constexpr float HEADER_HEIGHT = 200;

}  // namespace

ItemViewLayer* ItemViewLayer::createWithItemType(ItemType type) {
    return engine::createWith<ItemViewLayer>(&ItemViewLayer::initWithItemType, type);
}

ItemViewLayer::ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(true);
    AdManager::getInstance()->hideAllPanelView();
}

ItemViewLayer::~ItemViewLayer() {
    GameManager::getInstance()->setItemViewLayerFlg(false);
    AdManager::getInstance()->showPanelView();
}

bool ItemViewLayer::initWithItemType(ItemType type) {
    itemType = type;
    itemNode = createItem(type);
    if (!itemNode || !BaseLayer::init(Color::CLEAR)) return false;
    blockTouches(0.3);
    setSize({CANVAS.width, CANVAS.height - HEADER_HEIGHT});

    popupImage = addSceneFile(Name::NAME)->child(Name::LAYER);
    itemNode->setPosition(popupImage->size().centre());
    popupImage->addChild(itemNode);
    Widget* closeButton = popupImage->child<Widget>(Name::CLOSE);
    // The item node is a sibling of this button and was added later, so the button needs the
    // higher order to stay on top.
    closeButton->setLocalZ(1);
    setWidgetEvent(closeButton, [this] { close(); });

    popupImage->setScale(0.8);
    popupImage->setOpacity(TRANSPARENT);
    popupImage->run(together(fadeIn(0.1), sequence(scaleTo(0.1, 1.05), scaleTo(0.1, 1))));
    // A close-up destroyed after this one was constructed shows the panel again from its
    // destructor, so the panel is hidden a second time.
    run(after(0.2, [] { AdManager::getInstance()->hideAllPanelView(); }));
    return true;
}

Node* ItemViewLayer::createItem(ItemType type) {
    switch (type) {
        case ItemType::PAPER:
        case ItemType::PAPER_PLANE: return PaperAirplane::createWithItemType(type);
        case ItemType::REMOTE:
        case ItemType::SECOND_REMOTE: return Remocon::createWithItemType(type);
        case ItemType::BROKEN_PENCIL:
        case ItemType::SHARPENER:
        case ItemType::PENCIL: return Pencil::createWithItemType(type);
        default: return engine::make<Widget>(ItemManager::getItemFileName(type));
    }
}

void ItemViewLayer::close() {
    ignoreInput(CLOSE_SECONDS);
    ItemManager::getInstance()->loadTexture();

    // The item may have turned into another while it was open.
    const auto* interactive = dynamic_cast<ItemLayer*>(itemNode);
    // Items from the default case of createItem are plain widgets, so the cast gives null and the
    // type passed at opening is used.
    const Vec2 slot =
        ItemManager::getInstance()->getItemPosition(interactive ? interactive->getItemType() : itemType);
    popupImage->setAnchor({0.5, 0.5});
    // Only the slot's x counts. The y is fixed at 170 above the layer's height, within the 200
    // that the layer leaves to the header.
    popupImage->run(moveTo(CLOSE_SECONDS, {slot.x, size().height + 170}));
    popupImage->run(sequence(scaleTo(CLOSE_SECONDS, 0), call([this] { removeFromParent(); })));

    // Tests the type the view was opened with, not what the node has since become.
    if (isUsed(itemType)) useUp(itemType);
}
