/*
 * Fades in a panel and ties its buttons to store links by tag.
 */
#include "platform/GameAdLayer.h"

#include "constants/Constants.h"
#include "platform/NativeLauncher.h"

namespace Name = Constants::GameAdLayer;

namespace {

using Url = NativeLauncher::Url;

/// In the order of the buttons' tags.
constexpr std::array LINKS{Url::POST_OFFICE, Url::TEA_HOUSE, Url::ORCHARD, Url::ATTIC};

}  // namespace

bool GameAdLayer::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    Node* display = addSceneFile(Name::NAME)->child(Name::DISPLYA);
    display->setOpacity(TRANSPARENT);
    display->run(fadeIn(0.5));

    // The tag counts up with the links, so POST_OFFICE belongs to tag 0 and ATTIC to tag 3.
    // Another link needs a button with tag 4.
    for (int tag = 0; const char* link : LINKS) {
        setWidgetEvent(display->childByTag<Widget>(tag++), [link] { NativeLauncher::jumpUrl(link); });
    }
    return true;
}
