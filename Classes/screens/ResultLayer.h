#pragma once

#include <array>

#include "Common/BaseLayer.h"

/// The report card: play time, touches and hints spin like reels, and each tap stops one. Closing it
/// starts the statistics afresh.
class ResultLayer final : public BaseLayer {
public:
    static constexpr auto LAYER_NAME = "ResultLayer.csb";

    static ResultLayer* create() { return engine::create<ResultLayer>(); }
    bool init();

    void show();
    void close();
    void showParticle(Vec2 point);

    bool isShown = false;
    /// While a reel spins, the panel claims every touch.
    bool isTouchable = false;
    bool isClosed = false;

private:
    struct Reel {
        Text* text;
        std::string (*randomValue)();
        std::string (*trueValue)();
    };

    bool onTouchBegan(const Touch&) override { return isTouchable; }
    void onTouchEnded(const Touch&) override;
    void stop(const Reel& reel);
    void applaud();

    Node* rootNode = nullptr;
    Widget* okButton = nullptr;
    std::array<Reel, 3> reels{};
    /// How many reels have stopped.
    size_t step = 0;
};
