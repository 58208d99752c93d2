/*
 * Checks what the renderer puts on the canvas, how much work it does for it, and the layout of
 * text and window. DrawingTest draws the stage through a camera and reads colours from its picture
 * with colorAt. Tests that look at single frames use Offscreen instead: they call update, which
 * returns false while a frame is held back, then read lastWork for the work done and shownAt for
 * the pixels left on the canvas. Several tests compare a renderer that has drawn many frames with
 * a new camera, which has nothing kept from before.
 */
#include <condition_variable>
#include <future>
#include <thread>

#include "engine/desktop/Camera.h"
#include "engine/desktop/Window.h"
#include "engine/resources/Texture.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "tests/support/EngineTest.h"

class DrawingTest : public EngineTest {
protected:
    // The scene counts y from the bottom and the picture its rows from the top, so (5, 5) is row
    // 1130, index 1130 * 640 + 5 = 723205. The mask drops alpha. Every call takes a new picture,
    // so it shows the scene as it is now.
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

    // The clear layer is the parent here, and its white child must show in full without any call
    // to setCascadesOpacity.
    add<engine::ColorLayer>(add<engine::ColorLayer>(scene, Color::CLEAR), Color::WHITE);
    EXPECT_EQ(colorAt(5, 5), 0xFFFFFFu);
}

TEST_F(DrawingTest, AnInvertedClipCutsItsStencilOut) {
    auto* hole = engine::make<engine::DrawNode>();
    // A diamond that holds the points whose distances from its centre in x and y add up to less
    // than 50. (120, 120) gives 40 and is cut out; (130, 130) gives 60 and stays red. At scale 0
    // nothing is cut, not even the centre.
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
        // Closer together than the texts are wide and high, so they overlap, and a change to one
        // means painting its neighbours again too.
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
        // Child 0 is the white layer, 1 to 4 are the texts and the lines follow, so 8 is the line
        // of frame 3. The last text is still there: its 0.35 seconds end with the 21st frame,
        // which comes just after this.
        if (frame == 20) scene->children()[8]->removeFromParent();
        frames(1);
        camera.shoot();
    }
    // The fixture's camera has followed all the frames and could carry over a mistake from any of
    // them; the new one draws everything from nothing.
    EXPECT_TRUE(camera.shoot().pixels == engine::Camera().shoot().pixels);
    EXPECT_EQ(colorAt(104, 455), 0u);
}

/// A renderer of the test's own, whose frames it sees one by one. It holds a frame back for as long as it
/// takes.
struct Offscreen {
    // Reads what the last update left on the canvas and draws nothing itself, so a picture held
    // back is not seen here. The canvas has to be the render target while it is read, and the
    // target is put back afterwards for the next update.
    uint32_t shownAt(int x, int y) {
        uint32_t pixel = 0;
        const SDL_Rect one{x, 1135 - y, 1, 1};
        SDL_SetRenderTarget(software.get(), renderer.canvas());
        SDL_RenderReadPixels(software.get(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        SDL_SetRenderTarget(software.get(), nullptr);
        return pixel & 0xFFFFFF;
    }

    // The members are built in this order and destroyed in reverse: the software renderer draws to
    // this surface, and the engine's renderer uses both. One pixel is enough, as the tests read
    // the canvas and not the surface.
    const engine::SdlPtr<SDL_Surface> unseen{
        SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888)};
    const engine::SdlPtr<SDL_Renderer> software{SDL_CreateSoftwareRenderer(unseen.get())};
    engine::Renderer renderer{software.get(), engine::stage().canvas(), 1 << 30};
};

TEST_F(DrawingTest, AFrameWaitsForNoPictureThatAnotherThreadIsMaking) {
    Offscreen offscreen;
    engine::Renderer& renderer = offscreen.renderer;
    add<engine::ColorLayer>(scene, Color::WHITE);
    ASSERT_TRUE(renderer.update());

    std::promise<void> made;
    std::once_flag once;
    // Both the test and lastResort call this, and a second set_value on a promise would throw.
    const auto make = [&] { std::call_once(once, [&] { made.set_value(); }); };
    // A frame that waited for the picture would wait for ever, were it not made in the end anyway.
    const std::jthread lastResort([&](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        // The predicate stays false, so the wait ends after ten seconds or when the jthread is
        // destroyed, which requests a stop. A test that passes therefore does not sit out the ten
        // seconds.
        std::condition_variable_any().wait_for(lock, stop, std::chrono::seconds(10), [] { return false; });
        make();
    });
    auto* picture = add<engine::Sprite>(scene);
    picture->setTexture(std::make_shared<engine::Texture>(
                            [isMade = made.get_future().share()] {
                                isMade.wait();
                                return engine::Bitmap{2, 2, std::vector<uint32_t>(4, 0xFFFF0000), true};
                            },
                            true),
                        {{}, {100, 100}});
    picture->setPosition({50, 50});
    EXPECT_FALSE(renderer.update());
    EXPECT_FALSE(renderer.update());
    EXPECT_TRUE(renderer.lastWork().heldBack);
    // The picture would cover (50, 50) with its bottom left corner, so white here means that
    // nothing of the unfinished frame was shown.
    EXPECT_EQ(offscreen.shownAt(50, 50), 0xFFFFFFu) << "the last picture stays meanwhile";

    make();
    while (!renderer.update()) ASSERT_TRUE(renderer.lastWork().heldBack);
    EXPECT_EQ(offscreen.shownAt(50, 50), 0xFF0000u);
}

TEST_F(DrawingTest, PixelsMadeForAPictureThatWentUnshownAreLetGo) {
    Offscreen offscreen;
    add<engine::ColorLayer>(scene, Color::WHITE);
    ASSERT_TRUE(offscreen.renderer.update());

    std::promise<void> wanted;
    const auto texture = std::make_shared<engine::Texture>(
        [isWanted = wanted.get_future().share()] {
            isWanted.wait();
            return engine::Bitmap{2, 2, std::vector<uint32_t>(4, 0xFFFF0000), true};
        },
        true);
    auto* picture = add<engine::Sprite>(scene);
    picture->setTexture(texture, {{}, {100, 100}});
    EXPECT_FALSE(offscreen.renderer.update());
    // Removed before its pixels may be made, so no frame can have drawn them. They are then ready
    // with nobody to show them, and the next update has to drop them.
    picture->removeFromParent();
    wanted.set_value();
    while (texture->isBeingMade()) std::this_thread::yield();
    ASSERT_TRUE(texture->isPrepared());
    offscreen.renderer.update();
    EXPECT_FALSE(texture->isPrepared());
}

TEST_F(DrawingTest, ALargePictureIsUploadedABandAtATimeAndShownWhole) {
    Offscreen offscreen;
    engine::Renderer& renderer = offscreen.renderer;
    add<engine::ColorLayer>(scene, Color::WHITE);
    ASSERT_TRUE(renderer.update());

    constexpr int WIDTH = 640, HEIGHT = 1136;
    // Blue with a green first and a red last row: a band that was missing or in the wrong place
    // would show at one of the three points read below. The first row of the bitmap is the top of
    // the canvas, y = 1135.
    std::vector<uint32_t> pixels(WIDTH * HEIGHT, 0xFF0000FF);
    std::fill(pixels.begin(), pixels.begin() + WIDTH, 0xFF00FF00);  // the top row
    std::fill(pixels.end() - WIDTH, pixels.end(), 0xFFFF0000);      // the bottom row
    auto* picture = add<engine::Sprite>(scene);
    picture->setTexture(std::make_shared<engine::Texture>(
                            [&] {
                                return engine::Bitmap{WIDTH, HEIGHT, pixels, true};
                            },
                            true),
                        {{}, {WIDTH, HEIGHT}});

    int uploadingFrames = 0;
    for (bool isShown = false; !isShown;) {
        isShown = renderer.update();
        EXPECT_LE(renderer.lastWork().uploadedPixels, engine::Renderer::UPLOADED_PIXELS_A_FRAME);
        // Counts the frames that uploaded something, as others may pass while the pixels are still
        // being made. The 640 * 1136 = 727040 pixels are more than one frame may upload, and must
        // fit into two.
        uploadingFrames += renderer.lastWork().uploadedPixels > 0;
    }
    EXPECT_EQ(uploadingFrames, 2);
    EXPECT_EQ(offscreen.shownAt(5, HEIGHT - 1), 0x00FF00u);
    EXPECT_EQ(offscreen.shownAt(5, HEIGHT / 2), 0x0000FFu);
    EXPECT_EQ(offscreen.shownAt(5, 0), 0xFF0000u);
}

TEST_F(DrawingTest, WhatCannotBeSeenIsNotPainted) {
    Offscreen offscreen;
    add<engine::ColorLayer>(scene, Color::WHITE);
    add<engine::ColorLayer>(scene, Color::CLEAR);
    Node* faint = add(scene);
    faint->setOpacity(1);
    // The opacities multiply: 1 * 100 / 255 is about 0.4 and rounds to nothing, so the white layer
    // alone is painted. With 3 it is about 1.2, enough to tint the white, and two are painted.
    add<engine::ColorLayer>(faint, Color::RED)->setOpacity(100);
    ASSERT_TRUE(offscreen.renderer.update());
    EXPECT_EQ(offscreen.renderer.lastWork().painted, 1);

    faint->setOpacity(3);
    ASSERT_TRUE(offscreen.renderer.update());
    EXPECT_EQ(offscreen.renderer.lastWork().painted, 2);
    EXPECT_NE(offscreen.shownAt(5, 5), 0xFFFFFFu);
}

TEST_F(DrawingTest, APictureDrawnAgainAtTheSameSizeIsNotStretchedAgain) {
    Offscreen offscreen;
    engine::Renderer& renderer = offscreen.renderer;
    std::vector<uint32_t> pixels(16 * 16);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x80000000u | uint32_t(i * 0x010203u);
    auto* picture = add<engine::Sprite>(scene);
    picture->setTexture(std::make_shared<engine::Texture>([&] {
                            return engine::Bitmap{16, 16, pixels, false};
                        }),
                        {{}, {16, 16}});
    picture->setPosition({320, 568});
    picture->setScale(17.5);
    // A shade over all of the canvas that changes in every frame, so that every frame paints the picture.
    auto* shade = add<engine::ColorLayer>(scene, Color::BLACK);

    // A new opacity for the shade makes the whole canvas due for painting, and the picture beneath
    // with it. What is returned then tells whether the picture was stretched for this frame or
    // taken from a kept copy.
    const auto stretchedIn = [&](int opacity) {
        shade->setOpacity(opacity);
        EXPECT_TRUE(renderer.update());
        return renderer.lastWork().stretched;
    };
    EXPECT_EQ(stretchedIn(10), 1) << "drawn at a new size";
    EXPECT_EQ(stretchedIn(20), 1) << "the same size again: kept from now on";
    EXPECT_EQ(stretchedIn(30), 0);
    EXPECT_EQ(stretchedIn(40), 0);
    EXPECT_TRUE(renderer.capture().pixels == engine::Camera().shoot().pixels) << "as if stretched anew";

    // A copy is good for one size, so a new scale has to stretch the picture again.
    picture->setScale(12);
    EXPECT_EQ(stretchedIn(50), 1);
    EXPECT_TRUE(renderer.capture().pixels == engine::Camera().shoot().pixels);
}

TEST_F(DrawingTest, ASeeThroughFillBlendsAllOfItsAreaInItsColour) {
    add<engine::ColorLayer>(scene, Color::WHITE);
    auto* shade = add<engine::ColorLayer>(scene, Color{0, 0, 255, 255});
    shade->setOpacity(128);
    const auto isEverywhere = [&](uint32_t expected) {
        // The four corners and a point near the middle, so a fill that missed an edge would be
        // noticed.
        for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {320, 600}, {0, 1135}, {639, 1135}}) {
            const uint32_t found = colorAt(x, y);
            for (const int shift : {0, 8, 16}) {
                if (std::abs(int(found >> shift & 0xFF) - int(expected >> shift & 0xFF)) > 1) return false;
            }
        }
        return true;
    };
    // Over white, opacity 128 leaves 255 - 128 = 127, or 0x7F, of red and green and keeps blue
    // full. Below, 64 leaves 191, or 0xBF, of green and blue. isEverywhere allows a difference of
    // 1 for rounding.
    EXPECT_TRUE(isEverywhere(0x7F7FFF));
    shade->setFill(Color{255, 0, 0, 255});
    shade->setOpacity(64);
    EXPECT_TRUE(isEverywhere(0xFFBFBF)) << "in its new colour";
}

TEST_F(DrawingTest, AFadedSeeThroughPictureBlendsAsEachOfItsPixelsSays) {
    add<engine::ColorLayer>(scene, Color{0, 128, 255, 255});
    constexpr int SIDE = 128;
    std::vector<uint32_t> pixels(SIDE * SIDE);
    // The picture lies at x 200 to 327 and y 300 to 427, so its halves meet at x = 264.
    for (int i = 0; i < SIDE * SIDE; ++i) pixels[i] = i % SIDE < SIDE / 2 ? 0x80FF0000 : 0xFF00FF00;
    auto* picture = add<engine::Sprite>(scene);
    picture->setTexture(std::make_shared<engine::Texture>([&] {
                            return engine::Bitmap{SIDE, SIDE, pixels, false};
                        }),
                        {{}, {SIDE, SIDE}});
    picture->setPosition({200, 300});
    picture->setOpacity(100);

    const auto blended = [](uint32_t under, uint32_t over, float share) {
        uint32_t pixel = 0;
        for (const int shift : {0, 8, 16}) {
            const float mixed =
                float(under >> shift & 0xFF) * (1 - share) + float(over >> shift & 0xFF) * share;
            pixel |= uint32_t(std::lround(mixed)) << shift;
        }
        return pixel;
    };
    const auto isNear = [](uint32_t found, uint32_t expected) {
        for (const int shift : {0, 8, 16}) {
            if (std::abs(int(found >> shift & 0xFF) - int(expected >> shift & 0xFF)) > 2) return false;
        }
        return true;
    };
    const float faded = 100 / 255.f;
    // From its bottom left corner, the left half see-through red, the right half green.
    EXPECT_TRUE(isNear(colorAt(230, 350), blended(0x0080FF, 0xFF0000, faded * 128 / 255)))
        << std::hex << colorAt(230, 350);
    EXPECT_TRUE(isNear(colorAt(300, 350), blended(0x0080FF, 0x00FF00, faded)))
        << std::hex << colorAt(300, 350);
    EXPECT_EQ(colorAt(190, 350), 0x0080FFu) << "nothing beside it";
    EXPECT_EQ(colorAt(300, 440), 0x0080FFu) << "nothing above it";
}

TEST_F(DrawingTest, PicturesThatComeInTakeThePlaceOfThoseNotDrawnLately) {
    constexpr int SIDE = 256;
    constexpr size_t PICTURE = SIDE * SIDE * 4;
    const engine::SdlPtr<SDL_Surface> unseen{
        SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGB888)};
    const engine::SdlPtr<SDL_Renderer> software{SDL_CreateSoftwareRenderer(unseen.get())};
    // Room for two pictures of 256 * 256 * 4 = 262144 bytes. Offscreen does not set this limit, so
    // the renderer is built here by hand.
    engine::Renderer renderer{software.get(), engine::stage().canvas(), 1 << 30, 2 * PICTURE};
    add<engine::ColorLayer>(scene, Color::WHITE);
    Node* shown = nullptr;
    // Replaces the pictures shown and draws until the frame is complete. It returns the most bytes
    // held in any frame on the way, so a moment with too many pictures counts even if they are
    // gone by the end.
    const auto show = [&](std::initializer_list<uint32_t> colors) {
        if (shown) shown->removeFromParent();
        shown = add(scene);
        float x = 0;
        for (const uint32_t color : colors) {
            auto* picture = add<engine::Sprite>(shown);
            picture->setTexture(
                std::make_shared<engine::Texture>([=] {
                    return engine::Bitmap{SIDE, SIDE, std::vector<uint32_t>(SIDE * SIDE, color), true};
                }),
                {{}, {SIDE, SIDE}});
            picture->setPosition({x += SIDE, 300});
        }
        size_t held = 0;
        for (bool isShown = false; !isShown;) {
            isShown = renderer.update();
            held = std::max(held, renderer.lastWork().heldBytes);
        }
        return held;
    };
    EXPECT_EQ(show({0xFFFF0000, 0xFF00FF00}), 2 * PICTURE);
    // Draws a frame with neither picture, so that both count as not drawn lately when the next two
    // come in.
    show({});
    EXPECT_EQ(show({0xFF0000FF, 0xFFFFFF00}), 2 * PICTURE) << "the first two made room as the others came";
}

TEST_F(DrawingTest, TextWrapsAtSpacesOrElseBetweenCharacters) {
    const engine::Font font{30};
    // The space stays at the end of its line and the line feed is dropped. Without spaces the
    // break falls between characters: at about 30 each, three fit into 95 and a fourth does not.
    const std::vector<std::u32string> expected{U"last ", U"bell", U"放学铃", U"响了"};
    EXPECT_EQ(engine::breakLines(U"last bell\n放学铃响了", font, 95), expected);
}

TEST(Letterbox, KeepsTheCanvasWholeAndCentred) {
    // The smaller of the two ratios sets the scale, and the rest is split evenly. 1000 by 568
    // gives min(1.56, 0.5) = 0.5, a canvas of 320 by 568 and (1000 - 320) / 2 = 340 on the left;
    // 320 by 1000 also gives 0.5, with (1000 - 568) / 2 = 216 above.
    const SDL_Rect wide = engine::letterbox({640, 1136}, 1000, 568),
                   tall = engine::letterbox({640, 1136}, 320, 1000);
    EXPECT_EQ(std::tuple(wide.x, wide.y, wide.w, wide.h), std::tuple(340, 0, 320, 568));
    EXPECT_EQ(std::tuple(tall.x, tall.y, tall.w, tall.h), std::tuple(0, 216, 320, 568));
}
