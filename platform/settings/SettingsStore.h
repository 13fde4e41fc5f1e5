#pragma once
// The device's persistent key-to-integer store. A missing key reads 0. Every write is durable
// when the call returns: a crash or a kill right after never loses it. A change that spans
// several values (coins paid and the item they bought) goes in one transaction, so a kill never
// leaves half of it on disk.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

    // Transactions. Between begin() and its commit() every write and delete is seen by reads at
    // once and returns true, but reaches the file only when the outermost commit() does, all
    // together in one commit: a kill or a power cut before it returns leaves none of them, one
    // after leaves all of them. The store's own bookkeeping is general (not tied to the integer
    // values), so other tables of the same file can join the same transaction later.
    // - Nesting: an inner begin() joins the transaction already open; its commit() only closes
    //   it and returns true, and its rollback() dooms the whole transaction: the outermost
    //   commit() then rolls back and returns false.
    // - commit() returns false when nothing was kept: the transaction was rolled back (by a
    //   rollback() inside it, or a busy file, with the error line a single write would give),
    //   and every value it changed reads as before. A file that takes no writes at all (a
    //   read-only folder, a full disk) is handled as a single write is: said once, all the
    //   values kept in memory for the run, written together with the next commit that works;
    //   commit() returns false then too, so callers compare a value to tell the two apart.
    // - rollback() of the outermost level puts back every value the transaction changed.
    // - commit() or rollback() without a begin() does nothing (and commit() returns true).
    // Use SettingsTransaction rather than calling these by hand.
    virtual void begin() = 0;
    virtual bool commit() = 0;
    virtual void rollback() = 0;
};

// One level of a transaction for a scope: begins on construction; commit() ends it; leaving
// the scope without commit() rolls it back (an early return, an exception).
class SettingsTransaction {
  public:
    explicit SettingsTransaction(SettingsStore& store) : store_(&store) { store.begin(); }
    ~SettingsTransaction() {
        if (store_) store_->rollback();
    }
    SettingsTransaction(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(const SettingsTransaction&) = delete;
    // Ends this level; see SettingsStore::commit for what the result means.
    bool commit() { return store_ ? std::exchange(store_, nullptr)->commit() : false; }
    void rollback() {
        if (store_) std::exchange(store_, nullptr)->rollback();
    }

  private:
    SettingsStore* store_;
};

// Store kept only in memory (tests, and the fallback when no file can be opened).
std::unique_ptr<SettingsStore> makeMemorySettingsStore();

// Store in an SQLite file at `path`. A corrupt or unreadable file is moved aside (renamed with a
// ".corrupt-N" suffix, the newest few kept for inspection) with one error line in `log`, and a
// store of what could be read is started in its place; a number outside the 32-bit range is
// clamped into it with one line. The damaged file leaves only once its replacement holds what
// was read: where none can be made (a full disk) it stays, the store plays on with the values
// read and makes the replacement with the first write that works. A journal beside the file
// that is a symbolic link or a folder is refused (set aside, never played back) with one line.
// Returns nullptr, with one line, when no file can be created or `path` is a symbolic link
// leading out of its folder.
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
