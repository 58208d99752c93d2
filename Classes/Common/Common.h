#pragma once

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Geometry.h"

namespace Vesk::Common {

/// Empty pieces count, so there is always one more piece than there are separators.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);
std::string joinStrings(const std::vector<std::string>& pieces, const std::string& separator);
std::string replaceString(const std::string& text, const std::string& pattern,
                          const std::string& replacement);

template <class T>
std::string to_string(T number) {
    if constexpr (std::is_enum_v<T>) {
        return to_string(static_cast<int>(number));
    } else {
        return (std::ostringstream() << number).str();
    }
}

std::string to_string(const std::vector<char>& characters);

/// The integer that the text starts with; 0 if there is none or it is out of range.
int stoi(const std::string& text);
/// The nearest multiple of 10, a half going up.
int round(int number);
engine::Rect rectAdd(const engine::Rect& rect, engine::Vec2 offset);
/// Empty, or nothing but white space.
bool isEmptyString(const std::string& text);

}  // namespace Vesk::Common
