/*
 * Builds a tree of live nodes from a scene file. The bytes come from the resource files, the
 * decoder makes them a record tree, and a recursive builder creates a node for each record, sets
 * it up and then adds its children. Callers choose between a null and a blank node when the file
 * cannot be used; either way it has been reported as broken by then.
 */
#include "engine/resources/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "engine/resources/SceneFormat.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Opening.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Kind = NodeRecord::Kind;

Text* makeText(const NodeRecord& record) {
    auto* text = make<Text>(record.text, Font{record.fontSize, record.bold});
    text->setColor(record.color);
    // The horizontal anchor serves as the alignment too, so a text anchored at its middle has 0.5
    // for both.
    text->setAlignment(record.anchor.x);
    return text;
}

Sprite* makeNode(const NodeRecord& record) {
    switch (record.kind) {
        case Kind::Paint: return make<Sprite>();
        case Kind::Button: return make<Button>();
        case Kind::Text: return makeText(record);
        case Kind::Bar: return make<LoadingBar>();
        case Kind::Slider: return make<Slider>();
        case Kind::Scroll: return make<ScrollView>();
        case Kind::Opening: return make<Opening>();
        case Kind::Image: break;
    }
    return make<Widget>();
}

Node* build(const NodeRecord& record) {
    Sprite* node = makeNode(record);
    node->setName(record.name);
    if (record.tag) node->setTag(*record.tag);
    node->setPosition(record.position);
    node->setAnchor(record.anchor);
    // The size in a text record is not used.
    if (record.kind != Kind::Text) node->setSize(record.size);
    node->setScale(record.scale);
    node->setOpacity(record.opacity);
    node->setVisible(record.visible);
    node->setCascadesOpacity(record.cascades);
    if (!record.image.empty()) node->setTexture(textures().get(record.image), record.imageRect);
    // A Paint record makes a plain Sprite, so the cast decides whether there is a touch setting to
    // make.
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->setTouchEnabled(record.touchable);
    for (const NodeRecord& child : record.children) node->addChild(build(child));
    return node;
}

}  // namespace

Node* loadScene(const std::string& name) {
    if (Node* root = tryLoadScene(name)) return root;
    Node* blank = build(NodeRecord{});
    blank->setName(name);
    return blank;
}

Node* tryLoadScene(const std::string& name) {
    const auto bytes = files().load(name);
    const auto record = bytes ? decodeScene(*bytes) : std::nullopt;
    // Only damage is logged here, since loading a required file already logs one that is not
    // there.
    if (bytes && !record) log::error("damaged scene file \"%s\"", name.c_str());
    if (!record) {
        files().reportBroken(name);
        return nullptr;
    }
    Node* root = build(*record);
    // This replaces the name that the root's record carried, so the root is found under its file's
    // name.
    root->setName(name);
    return root;
}

}  // namespace engine
