/*
 * A tap on the plane exchanges it for the paper at once, while the picture changes and the
 * unfolding plays over it. itemType becomes PAPER only in the callback given to changeTexture, and
 * from then on taps do nothing.
 */
#include "items/PaperAirplane.h"

#include "Manager/ItemManager.h"
#include "Manager/Verbs.h"
#include "constants/ObjectConstants.h"

namespace {

constexpr int STAGES = 3;

}  // namespace

bool PaperAirplane::initWithItemType(ItemType type) {
    if (!initItem(type)) return false;
    unfolding = addSceneFile(LAYER_NAME)->child(ObjectName::OBJ);
    // The unfolding stays in full view while the picture under it fades.
    setCascadesOpacity(false);
    setWidgetEvent(this, [this] {
        if (itemType == ItemType::PAPER_PLANE) unfold();
    });
    return true;
}

void PaperAirplane::unfold() {
    exchange({ItemType::PAPER_PLANE}, ItemType::PAPER);
    changeTexture(ItemManager::getItemFileName(ItemType::PAPER), [this] { itemType = ItemType::PAPER; });
    playUnfolding();
}

void PaperAirplane::playUnfolding() {
    const auto stage = [this](int number) { return call([this, number] { showStage(number); }); };
    unfolding->run(
        sequence(fadeIn(0.1), delay(0.2), stage(2), delay(0.3), stage(3), delay(0.25), fadeOut(0.15)));
}

void PaperAirplane::showStage(int number) {
    // Showing one stage hides the others. playUnfolding asks only for 2 and 3, so the first
    // drawing is whatever the scene file leaves visible.
    for (int each = 1; each <= STAGES; ++each) unfolding->child(numbered(each))->setVisible(each == number);
}
