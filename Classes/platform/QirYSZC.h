#pragma once

#include "Common/Prelude.h"

/// The privacy policy: a paper sheet in a wooden frame over the whole screen, whose text follows the finger,
/// and a thumb beside it that shows how far it has been read.
class QirYSZC final : public engine::Layer {
public:
    static constexpr auto LAYER_NAME = "PrivacyPage.csb";

    static QirYSZC* create() { return engine::create<QirYSZC>(); }
    bool init();

    /// The box around a sprite at that scale, in whole units.
    static Rect GetSpriteRect(const engine::Sprite* sprite, float scaleX, float scaleY);

private:
    void initQirYSZC();
    void initLayer();
    void initTouch();
    void initBack();
    void initbtn();
    void initLable();

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchMoved(const Touch& touch) override;
    void showPlace();

    Node* page = nullptr;
    Text* label = nullptr;
    Node* thumb = nullptr;
    /// Where the text's first line starts, and from where it cannot be pulled down.
    float sheetTop = 0;
};
