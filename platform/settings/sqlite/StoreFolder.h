#pragma once
// Where a store file may live and where its damaged copies go (the settings store, the
// analytics queue).
#include <optional>
#include <string>

namespace platform {

// Damaged files moved aside beside a store that are kept; older ones are deleted.
inline constexpr int kKeptAsideFiles = 3;

// The name for the next damaged copy of `path`: "<path>.corrupt-N", N one past the highest in
// use (by the copy or one of its companions), so the highest number is always the newest.
std::string nextAsidePath(const std::string& path);

// Deletes all but the newest `kKeptAsideFiles` damaged copies of `path` (with their
// companions), so a store damaged at every start cannot fill the folder.
void pruneAsidePaths(const std::string& path);

// Why `path` must not be opened as a store, or nullopt: a symbolic link whose target lies
// outside the folder holding it would have the game write wherever the link points.
std::optional<std::string> linkLeavesFolder(const std::string& path);

}  // namespace platform
