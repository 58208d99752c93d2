#pragma once

#include "Manager/Manager.h"

class Animator : public Manager<Animator> {
public:
    /// Lays a circular iris over `target`, which takes no touches meanwhile. One that `opens` removes itself
    /// afterwards, and with `pauses` first stays shut for `seconds` and one more; one that closes stays.
    void clipping(bool opens, bool pauses, float seconds, engine::Node* target);
};
