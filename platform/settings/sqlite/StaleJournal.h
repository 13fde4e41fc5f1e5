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

// What is wrong with the thing at a journal's path when it cannot be a journal SQLite wrote (a
// symbolic link, a folder, a device), or nullopt when it is a regular file or missing. Played
// back, a link would roll the store with whatever it points at; a folder fails every open.
std::optional<std::string> oddJournal(const std::string& journalPath);

// The first `n` bytes of a file (fewer when it is shorter); nullopt when it cannot be read.
std::optional<std::string> readPrefix(const std::string& path, std::size_t n);

}  // namespace platform
