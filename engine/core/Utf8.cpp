/*
 * Converts text between UTF-8 and UTF-32. Decoding puts U+FFFD in place of malformed sequences,
 * while encoding expects code points up to 0x10FFFF.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine::utf8 {

std::u32string decode(std::string_view text) {
    // The least code for each length, which rules out overlong forms. A stray continuation byte
    // counts as length 1 and stays below 0x80, so it fails too.
    constexpr char32_t SMALLEST[] = {0, 0x80, 0x80, 0x800, 0x10000};
    std::u32string result;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // A byte that does not continue the sequence is left unread and starts the next character.
        for (; read < length && at < text.size() && (text[at] & 0xC0) == 0x80; ++read) {
            code = code << 6 | (text[at++] & 0x3F);
        }
        const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
        // The length is tested first, as it guards the index into SMALLEST.
        const bool isSound = length <= 4 && read >= length && code >= SMALLEST[length] && code <= 0x10FFFF;
        result += isSound && !isSurrogate ? code : U'\uFFFD';
    }
    return result;
}

std::string encode(std::u32string_view text) {
    constexpr unsigned LEADS[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : text) {
        // For 0xE9 one byte follows, and the result is C3 A9.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        result += static_cast<char>(LEADS[following] | code >> 6 * following);
        while (following-- > 0) result += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return result;
}

}  // namespace engine::utf8
