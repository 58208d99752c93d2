#pragma once

#include "Common/BaseLayer.h"

class Hint;

/// The card that shows one hint. Every opening counts in the play statistics.
class HintViewLayer final : public BaseLayer {
public:
    static constexpr auto EN_LAST_HINT_MESSAGE = "That was the last hint.";

    static HintViewLayer* create(Hint* hint);
    HintViewLayer();
    ~HintViewLayer() override;
    bool init(Hint* hint);

    void close();

private:
    Node* texture = nullptr;
};
