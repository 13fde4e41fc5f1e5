/*
 * Appends each line to a bounded queue that drops its oldest entries, then hands the stored line
 * to the sink if one is set.
 */
#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

void Log::write(LogLevel level, std::string_view text) {
    ++written_;
    lines_.push_back(LogLine{level, std::string(text)});
    while (lines_.size() > capacity_) lines_.pop_front();
    // Capacity is at least 1, so back() still exists after the trimming.
    if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text == text; });
}

std::size_t Log::count(std::string_view text) const {
    return std::size_t(std::count_if(lines_.begin(), lines_.end(),
                                     [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace platform
