/*
 * Resets static members, which otherwise outlive the views until the program ends.
 */
#include "rooms/RoomMemory.h"

#include "framework/InputPad.h"
#include "rooms/back/Cone.h"
#include "rooms/ringroom/Kangaroo.h"

void resetRoomMemory() {
    Kangaroo::flg = false;
    Cone::currentScrewFlgs = {true, true};
    InputPad::forgetStates();
}
