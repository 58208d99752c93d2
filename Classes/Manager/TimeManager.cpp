/*
 * Turns Unix seconds into local text and back with the C time functions, taking the present from
 * the device's clock, cut to whole seconds.
 */
#include "Manager/TimeManager.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

bool TimeManager::init() {
    engine::log::debug("現在 %ld", getCurrentTimeForInteger());
    engine::log::debug("\nリリース日 %s\n", toString(RELEASE_DATE).c_str());
    return true;
}

long TimeManager::getCurrentTimeForInteger() const {
    return static_cast<long>(engine::device().now());
}

std::string TimeManager::getCurrentTime(const std::string& format) const {
    return toString(getCurrentTimeForInteger(), format);
}

std::string TimeManager::toString(long time, const std::string& format) const {
    std::tm fields{};
    if (!localtime_r(&time, &fields)) return "";
    char formatBuffer[255];
    // strftime returns the length without the closing null, or 0 if the text does not fit, so
    // exactly that many characters are taken.
    return {formatBuffer, std::strftime(formatBuffer, sizeof formatBuffer, format.c_str(), &fields)};
}

std::string TimeManager::toTime(long seconds) const {
    char text[64];
    // Hours do not roll over into days: 90000 seconds give "25:00:00".
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return text;
}

long TimeManager::toUnixTime(const std::string& text, const std::string& format) const {
    // What the format leaves out is taken from the first of January 1970.
    std::tm fields{};
    // tm_year counts from 1900.
    fields.tm_year = 70;
    fields.tm_mday = 1;
    // A negative value has mktime work out for itself whether summer time applies.
    fields.tm_isdst = -1;
    if (strptime(text.c_str(), format.c_str(), &fields)) return std::mktime(&fields);
    std::puts("文字列からUnixTimeへの変換に失敗しました");
    return 0;
}
