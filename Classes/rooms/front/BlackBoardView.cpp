/*
 * Shows the board before and after the teacher writes, and links to the people, the desk and the
 * drawer below. Until the game is cleared, the lamps flash the drawer's answer every 8 seconds,
 * from steps built in init out of the pad's own array.
 */
#include "rooms/front/BlackBoardView.h"

#include "rooms/bonus/TeacherDesk.h"
#include "rooms/front/ChalkDrawer.h"
#include "rooms/front/ChalkDrawerInput.h"
#include "rooms/front/StudentBlueChair.h"
#include "rooms/front/StudentYellowChair.h"
#include "rooms/front/TeacherLeft.h"
#include "rooms/front/TeacherRight.h"

using namespace ObjectName;

bool BlackBoardView::init() {
    if (!loadPage(LAYER_NAME)) return false;
    opensOnTap<TeacherRight>(child(TEACHER));
    opensOnTap<TeacherLeft>(child(STR_));
    opensOnTap<StudentBlueChair>(child(LEFT));
    opensOnTap<StudentYellowChair>(child(RIGHT));
    opensOnTap<TeacherDesk>(child(DESK));
    opensOnTap<ChalkDrawer>(child(OBJ));

    if (!isCleared()) {
        hintLamps = spell(ChalkDrawerInput::CORRECT_ARRAY, child(BLUE), child(YELLOW));
        repeatEvery(*this, 8, [this] { action(); });
    }
    return present();
}

void BlackBoardView::loadLayer() {
    const bool hasWritten = isComplete(ConditionType::TEACHER_HAS_WRITTEN);
    // Until the writing is there, its place is where the teacher stands.
    child(STR_)->setOpaque(hasWritten);
    // Not opaque but touchable until the writing is there, so this spot leads to the teacher;
    // afterwards it lets go of touches.
    child(STR_)->setTouchEnabled(!hasWritten);
    child(TEACHER)->setVisible(hasWritten);
    child(OBJ)->setVisible(hasWritten);
    // The chalk lies here only between its use and the finished writing.
    child(CHALK)->setVisible(isUsed(ItemType::CHALK) && !hasWritten);
    // The notebook can be reached only in the bonus phase.
    child(DESK)->setVisible(isCleared());
}

void BlackBoardView::action() {
    flashInTurn(*this, hintLamps);
}
