#pragma once

#include "items/ItemLayer.h"

/// The paper plane, which a tap unfolds, and the paper that it becomes.
class PaperAirplane final : public ItemLayer {
public:
    static constexpr auto LAYER_NAME = "PaperAirplane.csb";

    static PaperAirplane* createWithItemType(ItemType type) {
        return engine::createWith<PaperAirplane>(&PaperAirplane::initWithItemType, type);
    }
    bool initWithItemType(ItemType type);

private:
    void unfold();
    /// The plane coming undone, step by step, over the picture while it fades from the plane to the paper.
    void playUnfolding();
    void showStage(int number);

    Node* unfolding = nullptr;
};
