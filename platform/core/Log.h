#pragma once
// The game's log: plain lines at two levels. Every line is kept in memory (bounded) so tests,
// scripted runs and the dump can read them back; a sink may also echo them to stderr.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Debug, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    void debug(std::string_view text) { write(LogLevel::Debug, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // Lines written so far (oldest first), at most `capacity()` of them.
    const std::deque<LogLine>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    std::size_t count(std::string_view text) const;
    void clear() { lines_.clear(); }
    std::size_t capacity() const { return capacity_; }
    void setCapacity(std::size_t n) { capacity_ = n ? n : 1; }
    // Total lines ever written, including those dropped from the buffer.
    std::size_t written() const { return written_; }

    void setSink(Sink sink) { sink_ = std::move(sink); }

  private:
    std::deque<LogLine> lines_;
    std::size_t capacity_ = 20000;
    std::size_t written_ = 0;
    Sink sink_;
};

// The log of the current runtime (or a process-wide one when none runs).
Log& log();

}  // namespace platform
