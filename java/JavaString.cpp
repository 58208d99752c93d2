/*
 * Converts between the engine's UTF-8 and Java's UTF-16, passing through whole code points both
 * ways. Splitting a code point into a surrogate pair and joining one rest on the same constants,
 * so the two directions must change together.
 */
#include "java/JavaString.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace {

constexpr char32_t BEYOND_BASIC_PLANE = 0x10000;
constexpr jchar HIGH_HALF = 0xD800, LOW_HALF = 0xDC00;
constexpr int BITS_PER_HALF = 10;
constexpr jchar PAYLOAD = (1 << BITS_PER_HALF) - 1;

bool isHalf(jchar unit, jchar half) {
    return (unit & ~PAYLOAD) == half;
}

}  // namespace

jstring toJava(JNIEnv& env, const std::string& text) {
    std::vector<jchar> units;
    for (const char32_t code : engine::utf8::decode(text)) {
        if (code < BEYOND_BASIC_PLANE) {
            units.push_back(code);
        } else {
            // The shift binds tighter than the OR. U+1F600 less 0x10000 is 0xF600, which gives
            // 0xD83D here and 0xDE00 below.
            units.push_back(HIGH_HALF | (code - BEYOND_BASIC_PLANE) >> BITS_PER_HALF);
            units.push_back(LOW_HALF | (code & PAYLOAD));
        }
    }
    return env.NewString(units.data(), units.size());
}

std::string fromJava(JNIEnv& env, jstring text) {
    // A null text counts as length 0 and so never reaches GetStringRegion.
    std::vector<jchar> units(text ? env.GetStringLength(text) : 0);
    if (!units.empty()) env.GetStringRegion(text, 0, units.size(), units.data());

    std::u32string codes;
    for (size_t i = 0; i < units.size(); ++i) {
        const jchar unit = units[i];
        if (isHalf(unit, HIGH_HALF) && i + 1 < units.size() && isHalf(units[i + 1], LOW_HALF)) {
            codes += BEYOND_BASIC_PLANE + ((unit & PAYLOAD) << BITS_PER_HALF | (units[++i] & PAYLOAD));
        } else {
            codes += isHalf(unit, HIGH_HALF) || isHalf(unit, LOW_HALF) ? U'\uFFFD' : unit;
        }
    }
    return engine::utf8::encode(codes);
}
