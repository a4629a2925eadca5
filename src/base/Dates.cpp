/*
 * Converts between epoch seconds and local calendar fields through the C library, and formats
 * dates and durations. Dates pass through toLocalTime, which clamps the time, and toEpoch, which
 * lets fields carry over; durations pass through wholeSeconds, which keeps them within the same
 * upper limit.
 */
#include "base/Dates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/Clock.h"

namespace qm {
namespace {

constexpr std::int64_t kLastTime = 253402214400;

// Negative and NaN input gives 0 and infinity the cap, because casting a double outside the
// integer's range is undefined.
std::int64_t wholeSeconds(double seconds) {
    return seconds > 0 ? static_cast<std::int64_t>(std::min<double>(seconds, kLastTime)) : 0;
}

std::string countOf(std::int64_t count, char unit) { return count == 0 ? "" : fmt::format("{}{}", count, unit); }

}  // namespace

LocalTime toLocalTime(std::int64_t time) {
    const std::time_t clamped = std::clamp<std::int64_t>(time, 0, kLastTime);
    std::tm fields{};
    localtime_r(&clamped, &fields);
    // tm_wday counts from Sunday as 0, so Sunday becomes (0 + 6) % 7 + 1 = 7 and Monday 1.
    return {fields.tm_year + 1900, fields.tm_mon + 1,           fields.tm_mday, fields.tm_hour, fields.tm_min,
            fields.tm_sec,         (fields.tm_wday + 6) % 7 + 1};
}

std::int64_t toEpoch(const LocalTime& local) {
    std::tm fields{.tm_sec = local.second,
                   .tm_min = local.minute,
                   .tm_hour = local.hour,
                   .tm_mday = local.day,
                   .tm_mon = local.month - 1,
                   .tm_year = local.year - 1900,
                   .tm_isdst = -1};
    // With tm_isdst at -1, mktime works out for itself whether daylight saving applies.
    return std::mktime(&fields);
}

LocalTime localNow() { return toLocalTime(Clock::getInstance().now()); }

// December asks for day 0 of month 13, which mktime carries to 31 December; noon keeps clear of
// clock changes around midnight.
int daysInMonth(int year, int month) { return toLocalTime(toEpoch({year, month + 1, 0, 12})).day; }

DayBounds getTime() {
    const LocalTime now = localNow();
    return {toEpoch({now.year, now.month, now.day}), toEpoch({now.year, now.month, now.day, 23, 59, 59})};
}

int dayNumberSince(std::int64_t createTime, double elapsed) {
    const LocalTime created = toLocalTime(createTime);
    const int untilMidnight = kSecondsPerDay - (created.hour * 3600 + created.minute * 60 + created.second);
    const double beyond = std::min<double>(elapsed - untilMidnight, kLastTime);
    // Created at 23:00:00, 3600 seconds remain: elapsed 3600 gives day 1, and 3601 gives ceil(1 /
    // 86400) + 1 = 2.
    return beyond > 0 ? static_cast<int>(std::ceil(beyond / kSecondsPerDay)) + 1 : 1;
}

std::string transformTimeToDateStr(std::int64_t time) {
    const LocalTime local = toLocalTime(time);
    return fmt::format("{:04}_{:02}_{:02}", local.year, local.month, local.day);
}

std::string transformTimeToNumberStr(std::int64_t time) {
    const LocalTime local = toLocalTime(time);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.year, local.month, local.day, local.hour,
                       local.minute, local.second);
}

std::string transformTimeTo3NumStr(double seconds) {
    return fmt::format("{}:{:02}", transformTimeTo2NumStrEx(seconds), wholeSeconds(seconds) % 60);
}

std::string transformTimeTo2NumStr(double seconds) {
    return fmt::format("{:02}:{:02}", wholeSeconds(seconds) / 60, wholeSeconds(seconds) % 60);
}

// Minutes take the place of seconds: 3725 becomes about 62.08, which prints as 01:02.
std::string transformTimeTo2NumStrEx(double seconds) { return transformTimeTo2NumStr(seconds / 60); }

std::string transformTimeToMinuteSecondMicrosecondNumStr(double seconds) {
    const std::int64_t whole = wholeSeconds(seconds);
    return fmt::format("{:02}'{:02}.{:02}\"", whole / 60, whole % 60, wholeSeconds(seconds * 100) % 100);
}

std::string transformTimeToStr(double seconds) {
    const std::int64_t whole = wholeSeconds(seconds);
    // A positive fraction of a second reads 1S rather than 0S.
    if (whole == 0) return seconds > 0 ? "1S" : "0S";
    // From a day up, minutes and seconds are dropped. Units that are zero vanish, so 3605 gives
    // 1H5S.
    if (whole >= kSecondsPerDay) return countOf(whole / kSecondsPerDay, 'D') + countOf(whole / 3600 % 24, 'H');
    return countOf(whole / 3600, 'H') + countOf(whole / 60 % 60, 'M') + countOf(whole % 60, 'S');
}

}  // namespace qm
