/*
 * Decodes the bytes as a scene, then loads them through the engine and draws the result in the
 * middle of a drag.
 */
#include "engine/input/Touches.h"
#include "engine/resources/SceneFormat.h"
#include "engine/resources/SceneLoader.h"
#include "tools/stress/fuzz/Fuzz.h"

using namespace engine;

void fuzz(std::string_view bytes) {
    const auto record = decodeScene(bytes);
    // Encoding again must give the same bytes, so a decoder that silently skips or changes
    // something fails here.
    require(!record || encodeScene(*record) == bytes, "every byte of a sound file is accounted for");

    folder.write("Fuzzed.csb", bytes);
    const Rig rig;
    auto* scene = make<Scene>();
    scene->addChild(loadScene("Fuzzed.csb"));
    require(record || rig.complaints > 0, "a damaged file is reported");

    stage().show(scene);
    touches().begin(0, {320, 400});
    touches().move(0, {340, 440});
    DisplayList list;
    stage().draw(list);
    touches().end(0, {340, 440});
}
