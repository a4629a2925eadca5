#pragma once

#include <cstdint>
#include <string>

// Times are whole seconds since the epoch; dates and clock times are those of the device's time zone.

namespace qm {

inline constexpr int kSecondsPerDay = 86400;

struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// Monday is 1, Sunday 7. Ignored by toEpoch.
    int weekday = 4;

    /// As 20261226.
    int dateNumber() const { return year * 10000 + month * 100 + day; }
};

/// A time outside the years 1970 to 9999 counts as the nearer end of that range.
LocalTime toLocalTime(std::int64_t time);
/// Fields out of range carry over: day 0 is the last day of the month before.
std::int64_t toEpoch(const LocalTime& local);
/// The device clock's date and time.
LocalTime localNow();
int daysInMonth(int year, int month);

struct DayBounds {
    std::int64_t start;  ///< 00:00:00
    std::int64_t end;    ///< 23:59:59
};
/// Today's.
DayBounds getTime();

/// The day that `elapsed` seconds after `createTime` fall on: 1 up to and including the first midnight.
int dayNumberSince(std::int64_t createTime, double elapsed);

std::string transformTimeToDateStr(std::int64_t time);    ///< 2026_12_26
std::string transformTimeToNumberStr(std::int64_t time);  ///< 2026-12-26 13:05:09

std::string transformTimeTo3NumStr(double seconds);                        ///< 01:02:05
std::string transformTimeTo2NumStr(double seconds);                        ///< 62:05
std::string transformTimeTo2NumStrEx(double seconds);                      ///< 01:02
std::string transformTimeToMinuteSecondMicrosecondNumStr(double seconds);  ///< 01'05.25"
std::string transformTimeToStr(double seconds);                            ///< 2D3H, 1H2M5S

}  // namespace qm
