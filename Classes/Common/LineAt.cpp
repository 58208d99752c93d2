/*
 * Builds the pop-up from its scene file and starts its opening at once, leaving `show` only to add
 * it to a scene; closing shrinks the frame and then removes the layer.
 */
#include "Common/LineAt.h"

#include "Manager/DataManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Verbs.h"
#include "constants/Constants.h"
#include "constants/ObjectConstants.h"
#include "platform/NativeLauncher.h"

namespace {

constexpr int POP_UP_Z = 100;

}  // namespace

bool LineAt::init() {
    if (!BaseLayer::init(Color::CLEAR)) return false;
    frame = addSceneFile(LAYER_NAME)->child(Constants::FrameLayer::FRAME);
    frame->setOpacity(TRANSPARENT);
    closeButton = frame->child<Widget>(ObjectName::CLOSE);

    setWidgetEvent(closeButton, [this] { runAnimation(false); });
    setWidgetEvent(frame->child<Widget>(ObjectName::IMAGE),
                   [] { NativeLauncher::jumpUrl(NativeLauncher::Url::MESSAGING); });
    runAnimation(true);
    // Stored as soon as the layer is built, whether or not the player follows the link.
    DataManager::getInstance()->saveLineAt();
    return true;
}

void LineAt::show() {
    SceneManager::getInstance()->addToScene(this, POP_UP_Z);
}

void LineAt::runAnimation(bool open) {
    // Outlasts both animations, which take 0.4 + 0.1 = 0.5 seconds either way, so a tap cannot
    // start one during the other.
    blockTouches(0.7);
    closeButton->setTouchEnabled(open);
    if (open) {
        frame->setScale(0);
        frame->run(easeInOut(fadeIn(0.5)));
        frame->run(sequence(easeInOut(scaleTo(0.4, 1.2)), easeInOut(scaleTo(0.1, 1))));
    } else {
        frame->run(sequence(easeInOut(scaleTo(0.1, 1.2)), easeInOut(scaleTo(0.4, 0))));
        frame->run(sequence(easeInOut(fadeOut(0.5)), call(NativeLauncher::setupNotification),
                            call([this] { removeFromParent(); })));
    }
}
