/*
 * Numbers and thins out the damaged copies of a store by scanning its folder, and judges whether a
 * symbolic link at the store's path stays inside that folder. Naming and pruning share one scan
 * whose result is sorted by number, so the last entry gives the next name and the first is the
 * next to delete. The link check changes nothing on disk: it follows the links, then compares the
 * resolved paths.
 */
#include "platform/settings/sqlite/StoreFolder.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The copies of `path` in its folder by number, each with every file of its name.
std::map<long, std::vector<fs::path>> asideFiles(const std::string& path) {
    std::map<long, std::vector<fs::path>> out;
    const fs::path p(path);
    const fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    const std::string prefix = p.filename().string() + ".corrupt-";
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        std::size_t digits = 0;
        while (prefix.size() + digits < name.size() &&
               std::isdigit(static_cast<unsigned char>(name[prefix.size() + digits])))
            ++digits;
        // Nine digits at most keep std::stol in range even where long has 32 bits; a name with a
        // longer number is ignored.
        if (digits == 0 || digits > 9) continue;
        // Text after the digits is not looked at, so "s.db.corrupt-2" and "s.db.corrupt-2-wal"
        // both go under 2.
        out[std::stol(name.substr(prefix.size(), digits))].push_back(it->path());
    }
    return out;
}

}  // namespace

std::string nextAsidePath(const std::string& path) {
    const auto files = asideFiles(path);
    const long n = files.empty() ? 1 : files.rbegin()->first + 1;
    return path + ".corrupt-" + std::to_string(n);
}

void pruneAsidePaths(const std::string& path) {
    auto files = asideFiles(path);
    std::error_code ec;
    while (files.size() > std::size_t(kKeptAsideFiles)) {
        for (const auto& f : files.begin()->second) fs::remove(f, ec);
        // The entry goes even when a removal failed, so the loop ends.
        files.erase(files.begin());
    }
}

std::optional<std::string> linkLeavesFolder(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return std::nullopt;
    const fs::path p(path);
    const fs::path folder = fs::weakly_canonical(p.parent_path().empty() ? "." : p.parent_path(), ec);
    // Followed link by link: weakly_canonical alone takes a link to a file not made yet for a
    // name inside the folder.
    fs::path target = p;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        // The hop limit ends a cycle of links.
        if (ec || hops == 40) return "it is a symbolic link that cannot be followed";
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    target = fs::weakly_canonical(target, ec);
    if (ec) return "it is a symbolic link that cannot be followed";
    auto f = folder.begin();
    auto t = target.begin();
    for (; f != folder.end() && t != target.end() && *f == *t; ++f, ++t) {
    }
    // The whole folder must match, name by name, with something left over: "/a/b" holds "/a/b/c"
    // but not "/a/bc".
    if (f == folder.end() && t != target.end()) return std::nullopt;
    return "it is a symbolic link to " + target.string() + ", outside " + folder.string();
}

}  // namespace platform
