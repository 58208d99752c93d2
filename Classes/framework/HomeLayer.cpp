/*
 * Shows the classroom's four walls and opens a close-up for each thing tapped on them. init()
 * finds the walls and wires the taps once; loadLayer() then works out what each wall shows from
 * the items and conditions. It keeps no state of its own, so it can run again whenever the game
 * has moved on. Until the game is cleared, a timer also has the wall lamps play an answer.
 */
#include "framework/HomeLayer.h"

#include "framework/Shows.h"
#include "rooms/back/BasketDoor.h"
#include "rooms/back/BoxView.h"
#include "rooms/back/Note.h"
#include "rooms/back/Organ.h"
#include "rooms/back/PianoDoor.h"
#include "rooms/front/BlackBoardView.h"
#include "rooms/front/Blind.h"
#include "rooms/front/FrontLocker.h"
#include "rooms/front/JumpBox.h"
#include "rooms/front/Penmanship.h"
#include "rooms/left/BackLocker.h"
#include "rooms/left/BucketStudent.h"
#include "rooms/left/Giraffe.h"
#include "rooms/left/SetSquareView.h"
#include "rooms/left/SetSquareViewInput3.h"
#include "rooms/right/DustClothInput.h"
#include "rooms/right/HatChair.h"
#include "rooms/right/Lever.h"
#include "rooms/right/PcView.h"
#include "rooms/right/PosterView.h"
#include "rooms/right/Projector.h"
#include "rooms/right/Screen.h"
#include "rooms/right/ScreenInput.h"

using namespace ObjectName;

bool HomeLayer::init() {
    // Four views wide, one for each wall.
    if (!ObjectLayer::init({{}, {4 * VIEW.width, VIEW.height}})) return false;
    Node* root = addSceneFile(LAYER_NAME);
    // This order fills the indexes 0 to 3 that the accessors in the header count on. With two
    // names swapped, right(DOOR) would search the wrong wall.
    for (const char* wall : {FRONT, RIGHT, BACK, LEFT}) pointWidgets.emplace_back(root->child<Widget>(wall));
    for (Widget* wall : pointWidgets) wall->setVisible(wall == page());

    setupFrontObjects();
    setupRightObjects();
    setupBackObjects();
    setupLeftObjects();
    // Tested only here, when the classroom is built; the timer then runs action() every eight
    // seconds.
    if (!isCleared()) repeatEvery(*this, 8, [this] { action(); });
    return present();
}

void HomeLayer::setupFrontObjects() {
    opensOnTap<JumpBox>(front(BOX));
    opensOnTap<FrontLocker>(front(TV));
    opensOnTap<BlackBoardView>(front(BOARD));
    opensOnTap<Blind>(front(WINDOW));
    opensOnTap<Penmanship>(front(DESK));
}

void HomeLayer::setupRightObjects() {
    // Leads to the same close-up as the board on the front wall.
    opensOnTap<BlackBoardView>(right(TEACHER));
    opensOnTap<PosterView>(right(LOCKER));
    opensOnTap<HatChair>(right(HAT));
    opensOnTap<Lever>(right(BOY));
    setWidgetEvent(right(DOOR), [this] {
        // Decided at the tap and not during setup, because loadLayer() changes this picture: while
        // it shows, the door leads to the projector, before and after that to the screen.
        right(STR_)->isVisible() ? showNextLayer(Projector::create()) : showNextLayer(Screen::create());
    });
}

void HomeLayer::setupBackObjects() {
    opensOnTap<Organ>(back(OBJ));
    opensOnTap<PianoDoor>(back(numbered(DOOR, 1)));
    opensOnTap<BasketDoor>(back(numbered(DOOR, 2)));
    opensOnTap<BoxView>(back(BOARD));
    // The desk can be reached from two walls; both open the same close-up.
    opensOnTap<Penmanship>(back(DESK));
    opensOnTap<Note>(back(NOTE));
}

void HomeLayer::setupLeftObjects() {
    opensOnTap<Giraffe>(left(GIRAFFE));
    opensOnTap<BucketStudent>(left(BOY));
    opensOnTap<BackLocker>(left(TV));
    opensOnTap<SetSquareView>(left(BOARD));
}

// Each line sets its picture either way, on or off, so the result does not depend on what the wall
// showed before.
void HomeLayer::loadLayer() {
    const bool hasWritten = isComplete(ConditionType::TEACHER_HAS_WRITTEN);
    const bool isBlindUp = isComplete(ConditionType::TRAMPOLINE_GAME_WON);
    const bool isScreenUp = isComplete(ConditionType::SCREEN_RAISED);

    front(OBJ)->setVisible(isUsed(ItemType::WRITING_BRUSH));
    front(ITEM)->setVisible(!isGot(ItemType::SOBA));
    // Seen only between the use of the chalk and the end of the teacher's writing.
    front(CHALK)->setVisible(!hasWritten && isUsed(ItemType::CHALK));
    front(CAT)->setVisible(!isComplete(ConditionType::CAT_LURED));
    front(OPEN)->setVisible(isBlindUp);
    front(WINDOW)->setVisible(isBlindUp);
    front(STR_)->setVisible(hasWritten);
    front(TEACHER)->setVisible(!hasWritten);

    right(SOBA)->setVisible(isUsed(ItemType::SOBA));
    right(TEACHER)->setOpaque(hasWritten);
    right(OBJ)->setVisible(isScreenUp);
    // Seen from the use of the remote until the screen is up; the tap on the door reads this too.
    right(STR_)->setVisible(isUsed(ItemType::REMOTE) && !isScreenUp);

    // Goes away again once the game is cleared, though the ball still counts as used.
    back(BALL)->setVisible(isUsed(ItemType::BASKETBALL) && !isCleared());
    back(OPEN)->setVisible(isUsed(ItemType::CUTTER));
    back(SCORE)->setVisible(isUsed(ItemType::SCORE));
    back(BOY)->setVisible(isComplete(ConditionType::BOY_AT_ORGAN));
    back(SHUJI)->setVisible(isUsed(ItemType::WRITING_BRUSH));
    back(NOTE)->setOpaque(isUsed(ItemType::PENCIL));

    left(OBJ)->setVisible(!isUsed(ItemType::CLEAN_ERASER));
    left(ANIMAL)->setVisible(!isCleared());
    left(GIRAFFE)->setVisible(!isCleared());
    left(PHONE)->setVisible(!isUsed(ItemType::BROOM));

    const bool isTvOn = isUsed(ItemType::SECOND_REMOTE);
    Widget* flicker = left(numbered(TV, 2));
    left(numbered(TV, 1))->setVisible(isTvOn);
    // loadLayer() runs many times, so without the hasActions test each run would start another
    // blink on top of the last.
    if (isTvOn && !flicker->hasActions()) blink(flicker, 0.5);

    // Has to come after the lines above, because it reads whether right(OBJ) is visible.
    matchCloseUps();
    showAnimalsInSight();
}

void HomeLayer::matchCloseUps() {
    front(PHONE)->setVisible(isUsed(ItemType::PHONE));
    front(INC)->setVisible(isUsed(ItemType::INK));
    front(BONUS)->setVisible(isCleared());
    front(ESCAPE)->setVisible(isCleared());         // the erasers on the brush writing
    front(NET)->setVisible(!isGot(ItemType::NET));  // caught under the vaulting box's lid
    front(numbered(CLOSE, 2))->setVisible(isUpForGrabs(ItemType::BONE));  // the dog's lead in the locker door

    right(CLOSE)->setVisible(!isComplete(ConditionType::TALL_LOCKER_SOLVED));
    // Appears with the clearing of the game and goes when the bonus lock is solved.
    right(BONUS)->setVisible(isCleared() && !isComplete(ConditionType::BONUS_TALL_LOCKER_SOLVED));
    right(DRIVER)->setVisible(!isGot(ItemType::SCREWDRIVER));  // behind the computer drawer's window
    // The pad shows only on a raised screen, and only until the exit is solved.
    right(INPUT)->setVisible(right(OBJ)->isVisible() && !isComplete(ConditionType::EXIT_SOLVED));

    back(INC)->setVisible(isUsed(ItemType::INK));
    back(REMOTE)->setVisible(isUpForGrabs(ItemType::SECOND_REMOTE));
    // Adds to the setVisible in loadLayer(): the boy is seen if he has come to the organ and is
    // not yet on the roof.
    back(BOY)->setOpaque(!isComplete(ConditionType::BOY_ON_ROOF));
    back(BONUS)->setVisible(isCleared());
    back(ESCAPE)->setVisible(isCleared());
    back(KEY)->setVisible(PianoDoor::isKeyInLock());

    // Lies there from the use of the broom until the phone is picked up.
    left(ITEM)->setVisible(isUsed(ItemType::BROOM) && !isGot(ItemType::PHONE));
    left(FISH)->setVisible(!isGot(ItemType::FISH));
    left(CLOSE)->setVisible(!isGot(ItemType::SCORE));  // its red cover in the locker's vents

    // The lock faces that turn with their pads.
    FrontLocker::showFaces(pointWidgets[0]);
    DigitPad::showFace<ScreenInput>(right(INPUT));
    DigitPad::showFace<DustClothInput>(right(CLOSE));
    PcView::showFace(right(DRAWER));
    BoxView::showFaces(backWall());
    BackLocker::showFaces(leftWall());
    SetSquareView::showFaces(leftWall());
}

void HomeLayer::showAnimalsInSight() {
    // This animal is a child of OPEN, so it also needs the blind to be up before it can be seen.
    front(OPEN)->child<Widget>(ANIMAL)->setVisible(isUpForGrabs(ItemType::RED_KANGAROO));
    right(ANIMAL)->setVisible(isUpForGrabs(ItemType::SQUIRREL));
    left(MOUSE)->setVisible(isUpForGrabs(ItemType::MOUSE));
}

void HomeLayer::action() {
    // A reference is enough, even for steps played after this method has returned, because the
    // array is static.
    const auto& answer = SetSquareViewInput3::CORRECT_ARRAY;
    // A 1 lights the blue lamps, a 2 the yellow ones, and any other number neither.
    const auto light = [this, &answer](size_t step) { lightLamps(answer[step] == 1, answer[step] == 2); };
    // The last callback puts both colours out, so that two equal steps in a row can be told apart.
    playSteps(*this, answer.size(), 0.5, light, [this](size_t) { lightLamps(false, false); });
}

void HomeLayer::lightLamps(bool blue, bool yellow) {
    // The front wall's blue lamp has a picture for while the teacher stands there, and one for afterwards.
    const bool isTeacherThere = front(TEACHER)->isVisible();
    // Both blue pictures are set on each call. If the teacher leaves while the lamp is lit, the
    // next call still puts out the picture that went with him.
    front(numbered(1))->setVisible(blue && isTeacherThere);
    front(numbered(2))->setVisible(blue && !isTeacherThere);
    right(BLUE)->setVisible(blue);
    front(YELLOW)->setVisible(yellow);
    right(YELLOW)->setVisible(yellow);
}
