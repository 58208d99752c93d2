/*
 * Starts the real game on chosen flags, plays scripts line by line and looks at the outcome in the
 * node tree, the sounds and the saved files. newFlags compares the disk with knownFlags, which
 * start fills first.
 */
#include "tests/support/GameTest.h"

#include <sstream>

#include "engine/resources/Files.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Text.h"
#include "tools/replay/Script.h"

void GameTest::start(const Flags& flags, uint32_t seed) {
    writeFlags(folder, flags + Flags{ConditionType::TUTORIAL_SEEN});
    // Read back rather than taken from `flags`, since writeFlags marks a used item as got too, and
    // newFlags would report that as new.
    knownFlags = readFlags(folder);
    launch(seed);
    enterClassroom();
    ASSERT_EQ(top(), "HomeLayer");
}

std::string GameTest::play(const std::string& script) {
    std::istringstream lines(script);
    std::string printed;
    for (std::string line; getline(lines, line);) printed += runLine(*player, line);
    return printed;
}

bool GameTest::canSee(const std::string& target) const {
    for (const engine::Node* each = &node(target); each; each = each->parent()) {
        // A ColorLayer may be transparent, and what stands on it still counts as seen.
        const bool isLayer = dynamic_cast<const engine::ColorLayer*>(each);
        if (!each->isVisible() || (each->isTransparent() && !isLayer)) return false;
    }
    return true;
}

engine::Rect GameTest::paintedArea(const engine::Node& node) {
    engine::DisplayList shapes;
    node.draw(shapes, {.toCanvas = node.parent()->toCanvas()});
    engine::Rect all;
    for (const engine::Shape& shape : shapes)
        all = all.size.width ? all.united(shape.bounds()) : shape.bounds();
    return all;
}

std::string GameTest::digitsOn(const std::string& target) const {
    std::string digits;
    for (const auto& child : node(target).children()) {
        if (const auto* text = dynamic_cast<const engine::Text*>(child.get())) digits += text->text();
    }
    return digits;
}

bool GameTest::heard(const std::string& file) {
    return std::erase(player->sound.effects, file) > 0;
}

Flags GameTest::newFlags() {
    if (player) engine::saves().settle();
    const Flags saved = readFlags(folder);
    // exchange hands back the older flags as it stores the new: {a} known and {a, b} saved give
    // {b}. A flag that was lost is not told.
    return saved - std::exchange(knownFlags, saved);
}
