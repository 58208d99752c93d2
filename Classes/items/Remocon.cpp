/*
 * Takes a remote control through turning over, opening, loading and pressing, one tap at a time.
 * handleTap keeps no step counter: it reads the step from the opacity of back and open and from
 * whether the battery is used.
 */
#include "items/Remocon.h"

#include "Manager/ItemManager.h"
#include "framework/GameScene.h"
#include "rooms/right/ProjectorAction.h"
#include "rooms/right/TvAction.h"

bool Remocon::initWithItemType(ItemType type) {
    if (!initItem(type)) return false;
    back = addSceneFile(LAYER_NAME)->child(ObjectName::BACK);
    battery = back->child(ObjectName::BATTERY);
    open = back->child(ObjectName::OPEN);
    setWidgetEvent(this, [this] { handleTap(); });
    return true;
}

void Remocon::handleTap() {
    // Must come before the plain transparent case, which would turn the loaded remote over again
    // instead of pressing it.
    if ((back->isTransparent() && isUsed(ItemType::BATTERY)) || isCleared()) {
        action();
    } else if (open->isOpaque() && isSelected(ItemType::BATTERY)) {
        addBattery();
    } else if (back->isTransparent()) {
        back->setOpacity(OPAQUE);
    } else if (back->isOpaque()) {
        open->setOpacity(OPAQUE);
    }
}

void Remocon::addBattery() {
    useUp(ItemType::BATTERY);
    ignoreInput(2.5);
    playSound(Sound::GREATE);
    battery->run(fadeIn(1));
    // The back is gone at second 2.5, just as the input block ends. A transparent back with a used
    // battery is what lets the next tap press.
    back->run(sequence(delay(1.5), fadeOut(1)));
}

void Remocon::action() {
    useUp(isCleared() ? ItemType::SECOND_REMOTE : ItemType::REMOTE);
    blockTouches(isCleared() ? 9 : 6);
    playSound(Sound::BTN_CUTE, 0.2);
    run(after(1, [] {
        GameScene* scene = GameScene::current();
        if (!scene) return;
        Node* views = scene->getLayer();
        isCleared() ? views->addChild(TvAction::create()) : views->addChild(ProjectorAction::create());
        scene->loadObjectLayers();
        ItemManager::getInstance()->closeItemViewLayer();
    }));
}
