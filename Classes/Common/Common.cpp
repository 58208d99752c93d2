/*
 * Joining the pieces from splitString() with the same separator gives the text back;
 * replaceString() relies on this pair and joins with the replacement instead.
 */
#include "Common/Common.h"

#include <climits>
#include <cmath>

namespace Vesk::Common {

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    // An empty separator would match at once without moving `start` on, so the loop is skipped and
    // the whole text becomes the single piece.
    for (size_t end; !separator.empty() && (end = text.find(separator, start)) != text.npos;) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::string replaceString(const std::string& text, const std::string& pattern,
                          const std::string& replacement) {
    return joinStrings(splitString(text, pattern), replacement);
}

std::string to_string(const std::vector<char>& characters) {
    return {characters.begin(), characters.end()};
}

int stoi(const std::string& text) {
    // strtoll() clamps a number too long even for long long to its limits, which lie outside int,
    // so that ends as 0 too.
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    return number < INT_MIN || number > INT_MAX ? 0 : static_cast<int>(number);
}

int round(int number) {
    // The floor matters below zero: 14 gives 10 and 15 gives 20, while -17 gives -20 where
    // truncation would give -10.
    return static_cast<int>(static_cast<long>(std::floor(static_cast<float>(number + 5L) / 10)) * 10);
}

engine::Rect rectAdd(const engine::Rect& rect, engine::Vec2 offset) {
    return {rect.origin + offset, rect.size};
}

bool isEmptyString(const std::string& text) {
    return text.find_first_not_of(" \t\n\v\f\r") == text.npos;
}

}  // namespace Vesk::Common
