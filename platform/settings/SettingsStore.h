#pragma once
// The device's persistent key-to-integer store. A missing key reads 0. Every write is durable
// when the call returns: a crash or a kill right after never loses it.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Log;
class Runtime;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int32_t getInt(std::string_view key) const = 0;
    // Returns false when the write could not be committed. A busy file is an error line and
    // leaves the value unchanged; a file that takes no writes at all (a read-only folder, a full
    // disk) is said once, and the value is kept in memory for the run and written as soon as a
    // write works again.
    virtual bool setInt(std::string_view key, int32_t value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual bool deleteKey(std::string_view key) = 0;
    // Every key and value, sorted by key (for the dump and tests).
    virtual std::map<std::string, int32_t> all() const = 0;
};

// Store kept only in memory (tests, and the fallback when no file can be opened).
std::unique_ptr<SettingsStore> makeMemorySettingsStore();

// Store in an SQLite file at `path`. A corrupt or unreadable file is moved aside (renamed with a
// ".corrupt-N" suffix, the newest few kept for inspection) with one error line in `log`, and a
// store of what could be read is started in its place; a number outside the 32-bit range is
// clamped into it with one line. Returns nullptr, with one line, when no file can be created
// or `path` is a symbolic link leading out of its folder.
std::unique_ptr<SettingsStore> openSqliteSettingsStore(const std::string& path, Log& log);

// The store of a runtime. The app installs one at start-up (it is held by a subsystem, so the
// core knows nothing of settings); a runtime without one gets a memory store on first use.
SettingsStore& settings(Runtime& rt);
// Replaces the runtime's store; a null store is ignored.
void installSettings(Runtime& rt, std::unique_ptr<SettingsStore> store);

// Where the store lives: the override when given (command line or HOSPITAL_DATA_DIR), else the
// user's data folder ($XDG_DATA_HOME/hospital or ~/.local/share/hospital).
std::string defaultDataDir();

}  // namespace platform
