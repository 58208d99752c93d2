#include "rooms/RoomMemory.h"

#include "rooms/back/BoxViewInput1.h"
#include "rooms/back/BoxViewInput2.h"
#include "rooms/back/BoxViewInput3.h"
#include "rooms/back/Cone.h"
#include "rooms/front/FrontLockerInput2.h"
#include "rooms/front/FrontLockerInput3.h"
#include "rooms/left/BackLockerInput1.h"
#include "rooms/left/BackLockerInput2.h"
#include "rooms/left/BackLockerInput3.h"
#include "rooms/left/SetSquareViewInput1.h"
#include "rooms/left/SetSquareViewInput2.h"
#include "rooms/right/DustClothInput.h"
#include "rooms/right/PcRightInput.h"
#include "rooms/right/ScreenInput.h"
#include "rooms/ringroom/Kangaroo.h"

namespace {

template <class... Pads>
void resetDials() {
    ((Pads::currentScale = Pads::DEFAULT_SCALE), ...);
}

template <class... Pads>
void resetDigits() {
    ((Pads::currentPasswords = Pads::DEFAULT_PASSWORDS), ...);
}

}  // namespace

void resetRoomMemory() {
    Kangaroo::flg = false;
    Cone::currentScrewFlgs = {true, true};
    resetDials<FrontLockerInput3, BackLockerInput1, BackLockerInput2, BackLockerInput3, SetSquareViewInput2,
               BoxViewInput1, BoxViewInput2, BoxViewInput3>();
    resetDigits<ScreenInput, PcRightInput, DustClothInput, FrontLockerInput2, SetSquareViewInput1>();
}
