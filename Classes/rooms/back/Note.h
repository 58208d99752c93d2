#pragma once

#include "framework/ObjectLayer.h"

/// The notepad, on which the pencil rubs out the phone's pattern.
class Note final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Note.csb";

    static Note* create() { return engine::create<Note>(); }
    bool init();
};
