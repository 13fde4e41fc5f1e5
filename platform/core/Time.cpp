#include "platform/core/Time.h"

#include <cmath>
#include <ctime>

namespace platform {

ClockTime Time::localClock() const {
    if (!clockSet_) {
        std::time_t now = std::time(nullptr);
        std::tm tm{};
        localtime_r(&now, &tm);
        return ClockTime{tm.tm_hour, tm.tm_min, tm.tm_sec};
    }
    const long total =
        (long(clockBaseSeconds_) + long(std::floor(realTime_ - clockBaseReal_))) % 86400;
    const long s = total < 0 ? total + 86400 : total;
    return ClockTime{int(s / 3600), int((s / 60) % 60), int(s % 60)};
}

void Time::setLocalClock(ClockTime t) {
    clockSet_ = true;
    clockBaseSeconds_ = ((t.hour % 24) * 3600 + (t.minute % 60) * 60 + (t.second % 60));
    clockBaseReal_ = realTime_;
}

}  // namespace platform
