/*
 * Converts between moments and calendar fields, in UTC or local time. The public methods share
 * split and join, and differ only in the C library function they hand over.
 */
#include "zqlibrary/services/ZQDate.h"

#include <algorithm>
#include <ctime>

namespace zq {
namespace {

constexpr int kYearZero = 1900;

// The C structure counts years from 1900 and months from 0, so 124 and 0 become January 2024.
ZQDate split(std::chrono::sys_seconds moment, decltype(&gmtime_r) convert)
{
    const std::time_t seconds = moment.time_since_epoch().count();
    std::tm parts{};
    convert(&seconds, &parts);
    return {parts.tm_year + kYearZero,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec};
}

std::chrono::sys_seconds join(const ZQDate& date, decltype(&timegm) convert)
{
    // A saved date may hold any numbers, and these two must not overflow.
    std::tm parts{.tm_sec = date.second,
                  .tm_min = date.minute,
                  .tm_hour = date.hour,
                  .tm_mday = date.day,
                  .tm_mon = std::max(date.month, 0) - 1,
                  .tm_year = std::max(date.year, 0) - kYearZero,
                  .tm_isdst = -1};
    // The C function carries over fields that run past their end. Month 0 becomes -1 here, the
    // December before. The negative tm_isdst lets mktime decide about daylight saving itself.
    return std::chrono::sys_seconds{std::chrono::seconds{convert(&parts)}};
}

} // namespace

ZQDate ZQDate::utc(std::chrono::sys_seconds moment)
{
    return split(moment, gmtime_r);
}

ZQDate ZQDate::local(std::chrono::sys_seconds moment)
{
    return split(moment, localtime_r);
}

std::chrono::sys_seconds ZQDate::asUTC() const
{
    return join(*this, timegm);
}

std::chrono::sys_seconds ZQDate::asLocal() const
{
    return join(*this, std::mktime);
}

} // namespace zq
