/*
 * Builds an item's close-up picture: `initItem` sets the type and image, and the other methods lay
 * nodes over it or swap it.
 */
#include "items/ItemLayer.h"

#include "Manager/ItemManager.h"
#include "Manager/Verbs.h"

bool ItemLayer::init() {
    setTouchEnabled(true);
    return true;
}

bool ItemLayer::initItem(ItemType type) {
    itemType = type;
    setImage(ItemManager::getItemFileName(type));
    return init();
}

Node* ItemLayer::addSceneFile(const char* name) {
    Node* root = engine::loadScene(name);
    addChild(root);
    return root;
}

void ItemLayer::setRootNode(Node* node) {
    node->setVisible(false);
    node->setPosition({});
    addChild(node);
    // Counted on the node itself, so the reveal goes away with it.
    node->run(after(0.5, [node] { node->setVisible(true); }));
}

void ItemLayer::changeTexture(const std::string& fileName, Callback done) {
    ignoreInput();
    // The image changes while fully transparent, at half a second. `done` runs before input
    // resumes, so no tap meets a half-changed state.
    run(sequence(fadeOut(0.5), call([this, fileName] { setImage(fileName); }), fadeIn(0.5), call([done] {
                     done();
                     playSound(Sound::GREATE);
                     resumeInput();
                 })));
}
