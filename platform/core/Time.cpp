/*
 * Reads clock text and tells the local time and calendar seconds from one of two sources. While
 * clockSet_ is false, both come from a replaceable system clock function. Otherwise both add the
 * whole real seconds since setLocalClock to its base, so they advance together.
 */
#include "platform/core/Time.h"

#include <cctype>
#include <cmath>
#include <ctime>

namespace platform {

namespace {

std::time_t systemNow() {
    return std::time(nullptr);
}

SystemClockSource gSystemClock = systemNow;

// Two digits, from 0 to hi.
bool twoDigits(const std::string& s, std::size_t at, int hi, int& out) {
    // The length test runs first, so neither index passes the end; the casts matter because
    // isdigit is undefined for negative chars.
    if (at + 2 > s.size() || !std::isdigit(static_cast<unsigned char>(s[at])) ||
        !std::isdigit(static_cast<unsigned char>(s[at + 1])))
        return false;
    out = (s[at] - '0') * 10 + (s[at + 1] - '0');
    return out <= hi;
}

}  // namespace

void setSystemClockSource(SystemClockSource source) {
    gSystemClock = source ? source : systemNow;
}

std::optional<ClockTime> parseClockTime(const std::string& text) {
    ClockTime t;
    if (text.size() != 5 && text.size() != 8) return std::nullopt;
    if (!twoDigits(text, 0, 23, t.hour) || text[2] != ':' || !twoDigits(text, 3, 59, t.minute))
        return std::nullopt;
    if (text.size() == 8 && (text[5] != ':' || !twoDigits(text, 6, 59, t.second)))
        return std::nullopt;
    return t;
}

ClockTime Time::localClock() const {
    if (!clockSet_) {
        std::time_t now = gSystemClock();
        std::tm tm{};
        localtime_r(&now, &tm);
        return ClockTime{tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
    // Wraps at midnight: set to 23:59:50, 15 seconds later gives 86405 % 86400 = 5, so 00:00:05.
    const long total =
        (long(clockBaseSeconds_) + long(std::floor(realTime_ - clockBaseReal_))) % 86400;
    // The remainder keeps its sign, so a negative base needs a day added.
    const long s = total < 0 ? total + 86400 : total;
    return ClockTime{int(s / 3600), int((s / 60) % 60), int(s % 60)};
}

int64_t Time::calendarSeconds() const {
    if (!clockSet_) return int64_t(gSystemClock());
    constexpr int64_t kFixedDay = 1767225600;  // 2026-01-01 00:00 UTC
    // Not wrapped, so waits can span midnight.
    return kFixedDay + clockBaseSeconds_ + int64_t(std::floor(realTime_ - clockBaseReal_));
}

void Time::setLocalClock(ClockTime t) {
    clockSet_ = true;
    clockBaseSeconds_ = ((t.hour % 24) * 3600 + (t.minute % 60) * 60 + (t.second % 60));
    clockBaseReal_ = realTime_;
}

}  // namespace platform
