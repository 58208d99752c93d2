#pragma once

#include "Common/Prelude.h"

/// The privacy policy: a black page over the whole screen, whose white text follows the finger.
class QirYSZC final : public engine::Layer {
public:
    static QirYSZC* create() { return engine::create<QirYSZC>(); }
    bool init();

    /// The box around a sprite at that scale, in whole units.
    static Rect GetSpriteRect(const engine::Sprite* sprite, float scaleX, float scaleY);

private:
    void initQirYSZC();
    void initLayer();
    void initTouch();
    void initBack() {}
    void initbtn();
    void initLable();

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchMoved(const Touch& touch) override;

    Node* page = nullptr;
    Text* label = nullptr;
};
