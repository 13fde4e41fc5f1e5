#pragma once
// Rollback journals left beside an SQLite file (the settings store, the analytics queue).
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// A rollback journal left beside a file is played back when the file opens. That is right for
// the journal of an interrupted write, but a journal older than the file's last commit (a
// restored copy, a file put back by hand) would roll committed data away. True for such a one.
bool journalIsStale(const std::string& dbPath, const std::string& journalPath);

// The first `n` bytes of a file (fewer when it is shorter); nullopt when it cannot be read.
std::optional<std::string> readPrefix(const std::string& path, std::size_t n);

}  // namespace platform
