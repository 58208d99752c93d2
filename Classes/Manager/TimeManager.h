#pragma once

#include "Manager/Manager.h"

/// Unix times as local text, and back. Formats are those of `strftime`.
class TimeManager : public Manager<TimeManager> {
public:
    static constexpr long RELEASE_DATE = 1528760000;

    struct formatList {
        static constexpr auto DEFALUT = "%Y/%m/%d %H:%M:%S";
        static constexpr auto DATETIME = "%H:%M";
        static constexpr auto DATETIMECELL = "%m/%d(%w)";
        static constexpr auto TALKLISTCELL = "%m月%d日 %H:%M:%S";
    };

    bool init();

    long getCurrentTimeForInteger() const;
    std::string getCurrentTime(const std::string& format) const;
    long diffCurrentTime(long time) const { return getCurrentTimeForInteger() - time; }

    /// Empty if the text would be longer than 254 bytes.
    std::string toString(long time, const std::string& format = formatList::DEFALUT) const;
    /// 3725 seconds are "1:02:05".
    std::string toTime(long seconds) const;
    /// 0 if the text does not match the format.
    long toUnixTime(const std::string& text, const std::string& format) const;
};
