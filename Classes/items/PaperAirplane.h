#pragma once

#include "items/ItemLayer.h"

/// The paper plane, which a tap unfolds, and the paper that it becomes.
class PaperAirplane final : public ItemLayer {
public:
    static PaperAirplane* createWithItemType(ItemType type) {
        return engine::createWith<PaperAirplane>(&PaperAirplane::initWithItemType, type);
    }
    bool initWithItemType(ItemType type);

private:
    void unfold();
};
