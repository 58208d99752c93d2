/*
 * Holds UTF-8 decoding and encoding to characters of one to four bytes, and each malformed string
 * to one replacement character.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Utf8, KeepsCharactersOfEveryLength) {
    EXPECT_EQ(utf8::decode("aé铃🔔"), U"aé铃🔔");
    EXPECT_EQ(utf8::encode(U"aé铃🔔"), "aé铃🔔");
}

TEST(Utf8, ReplacesWhatIsMalformed) {
    for (const char* text : {"\x80", "\xE9\x93", "\xC0\xAF", "\xED\xA0\x80", "\xFF"}) {
        EXPECT_EQ(utf8::decode(text), U"\uFFFD") << text;
    }
}
