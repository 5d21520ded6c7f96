#pragma once

#include <chrono>

namespace zq {

/// A date and a time of day. A field may run past its end: the 32nd of January is the 1st of February.
struct ZQDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    [[nodiscard]] static ZQDate utc(std::chrono::sys_seconds moment);
    [[nodiscard]] static ZQDate local(std::chrono::sys_seconds moment);

    [[nodiscard]] std::chrono::sys_seconds asUTC() const;
    [[nodiscard]] std::chrono::sys_seconds asLocal() const;

    friend bool operator==(const ZQDate&, const ZQDate&) = default;
};

} // namespace zq
