#pragma once

#include "framework/ObjectLayer.h"

/// The ring. With a glove the kangaroo fights back, and the bout spells a locker's answer.
class Kangaroo final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "Kangaroo.csb";
    /// A bout has just been seen, and its loser is still down. It is not saved.
    static inline bool flg = false;

    static Kangaroo* create() { return engine::create<Kangaroo>(); }
    bool init();
    void loadLayer() override;

private:
    void showParticle(Vec2 position);
    /// Without the glove, only blue lands a punch.
    void boxOneSided();
    void giveGlove();
    /// The real bout.
    void start();
    /// Shows the outcome, and goes back to the room.
    void close();

    Widget* kangaroo = nullptr;
    Widget* glove = nullptr;
    Widget* blue = nullptr;
};
