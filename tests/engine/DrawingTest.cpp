#include "engine/desktop/Camera.h"
#include "engine/desktop/Window.h"
#include "engine/scene/DrawNode.h"
#include "tests/support/EngineTest.h"

class DrawingTest : public EngineTest {
protected:
    uint32_t colorAt(int x, int y) { return camera.shoot().pixels[(1135 - y) * 640 + x] & 0xFFFFFF; }

    engine::Camera camera;
};

TEST_F(DrawingTest, OpacityPassesToChildrenUnlessTheParentIsAColourLayer) {
    Node* plain = add(scene);
    add<engine::ColorLayer>(plain, Color::RED);
    plain->setOpacity(0);
    EXPECT_EQ(colorAt(5, 5), 0u);
    plain->setCascadesOpacity(false);
    EXPECT_EQ(colorAt(5, 5), 0xFF0000u);

    add<engine::ColorLayer>(add<engine::ColorLayer>(scene, Color::CLEAR), Color::WHITE);
    EXPECT_EQ(colorAt(5, 5), 0xFFFFFFu);
}

TEST_F(DrawingTest, AnInvertedClipCutsItsStencilOut) {
    auto* hole = engine::make<engine::DrawNode>();
    hole->drawPolygon({{-50, 0}, {0, -50}, {50, 0}, {0, 50}});
    hole->setPosition({100, 100});
    add<engine::ColorLayer>(add<engine::InvertedClip>(scene, hole), Color::RED);

    EXPECT_EQ(colorAt(120, 120), 0u);
    EXPECT_EQ(colorAt(130, 130), 0xFF0000u);
    hole->setScale(0);
    EXPECT_EQ(colorAt(100, 100), 0xFF0000u);
}

TEST_F(DrawingTest, RedrawingOnlyWhatChangedGivesThePictureOfAFullRedraw) {
    add<engine::ColorLayer>(scene, Color::WHITE);
    std::vector<Text*> texts;
    for (int i = 0; i < 4; ++i) {
        texts.push_back(add<Text>(scene, "放学铃 Bell", engine::Font{40, true}));
        texts.back()->setColor(Color::RED);
        texts.back()->setPosition({200.f + 60 * i, 500.f + 25 * i});
    }
    texts[0]->setScale(1.7);
    texts[1]->run(moveBy(0.3, {133, -71}));
    texts[2]->run(together(rotateBy(0.2, 50), fadeTo(0.2, 99)));
    texts[3]->run(sequence(delay(0.35), removeSelf()));

    for (int frame = 0; frame < 25; ++frame) {
        auto* line = add<engine::DrawNode>(scene);
        line->setColor(Color::BLACK);
        line->drawSegment({100.f + 9 * frame, 450}, {109.f + 9 * frame, 460}, 3);
        if (frame == 20) scene->children()[8]->removeFromParent();
        frames(1);
        camera.shoot();
    }
    EXPECT_TRUE(camera.shoot().pixels == engine::Camera().shoot().pixels);
    EXPECT_EQ(colorAt(104, 455), 0u);
}

TEST_F(DrawingTest, TextWrapsAtSpacesOrElseBetweenCharacters) {
    const engine::Font font{30};
    const std::vector<std::u32string> expected{U"last ", U"bell", U"放学铃", U"响了"};
    EXPECT_EQ(engine::breakLines(U"last bell\n放学铃响了", font, 95), expected);
}

TEST(Letterbox, KeepsTheCanvasWholeAndCentred) {
    const SDL_Rect wide = engine::letterbox({640, 1136}, 1000, 568),
                   tall = engine::letterbox({640, 1136}, 320, 1000);
    EXPECT_EQ(std::tuple(wide.x, wide.y, wide.w, wide.h), std::tuple(340, 0, 320, 568));
    EXPECT_EQ(std::tuple(tall.x, tall.y, tall.w, tall.h), std::tuple(0, 216, 320, 568));
}
