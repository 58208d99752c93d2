/*
 * Loads the bytes as a particle file, expects a complaint if they do not parse, and runs the scene
 * for five of the longest frames.
 */
#include "engine/scene/Particles.h"

#include "tools/stress/fuzz/Fuzz.h"

using namespace engine;

void fuzz(std::string_view bytes) {
    folder.write("fuzzed.plist", bytes);
    const Rig rig;
    auto* scene = make<Scene>();
    scene->addChild(make<Particles>("fuzzed.plist"));
    require(ParticleRules::parse(bytes) || rig.complaints > 0, "a damaged file is reported");

    stage().show(scene);
    for (int frame = 0; frame < 5; ++frame) stage().advance(Stage::LONGEST_FRAME);
}
