/*
 * Reads the rules of a particle effect from a property list and gives nothing at the first bad
 * entry. A table maps the numeric keys to the members they fill, and one pass over the list writes
 * through it. The values are weighed against each other only after that pass, since keys may come
 * in any order.
 */
#include "engine/resources/ParticleFile.h"

#include <charconv>
#include <cmath>
#include <map>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr float LARGEST_NUMBER = 5000;
constexpr float MOST_PARTICLES = 2000;

// The whole text must be one number, so an empty text and "12px" are refused. NaN fails the
// comparison and is refused too.
bool readNumber(std::string_view text, float& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() && std::abs(number) <= LARGEST_NUMBER;
}

}  // namespace

std::optional<ParticleRules> ParticleRules::parse(std::string_view plist) {
    pugi::xml_document document;
    if (!document.load_buffer(plist.data(), plist.size())) return std::nullopt;

    ParticleRules rules;
    std::map<std::string, float*> numbers{{"rate", &rules.rate},
                                          {"duration", &rules.duration},
                                          {"radius", &rules.radius},
                                          {"sweep", &rules.sweep},
                                          {"gravity", &rules.gravity}};
    const std::pair<std::string, Varying*> varying[] = {
        {"life", &rules.life}, {"angle", &rules.angle},         {"speed", &rules.speed},
        {"spin", &rules.spin}, {"startSize", &rules.startSize}, {"endSize", &rules.endSize}};
    for (const auto& [name, value] : varying) {
        numbers[name] = &value->mean;
        numbers[name + "Spread"] = &value->spread;
    }

    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        const std::string name = key.child_value();
        const char* value = key.next_sibling().child_value();
        if (name == "image") {
            rules.image = value;
        } else if (!numbers.contains(name) || !readNumber(value, *numbers[name])) {
            return std::nullopt;
        }
    }

    // A member whose key is left out stays 0, so a list without a rate or a life is refused. The
    // product bounds the particles alive at once: a rate of 100 with a life of 2 and a spread of
    // 0.5 gives 250.
    const float lifeSpread = std::abs(rules.life.spread);
    const bool isSound = !rules.image.empty() && rules.rate > 0 && rules.life.mean > lifeSpread &&
                         rules.rate * (rules.life.mean + lifeSpread) <= MOST_PARTICLES;
    return isSound ? std::optional(rules) : std::nullopt;
}

}  // namespace engine
