// The settings store on SQLite: one table kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL), every
// value mirrored in memory so reads never touch the file.
//
// Journal: rollback journal (journal_mode=DELETE) with synchronous=EXTRA. At rest the store is a
// single file with no -wal/-shm companions, so moving a damaged store aside, copying it or
// inspecting it deals with one file, and nothing depends on shared memory working on the
// device's file system. FULL alone syncs the journal and the database but not the unlink of the
// journal that marks the commit; EXTRA also syncs the directory after it, so a power cut right
// after setInt returns cannot bring the journal back and roll the write away. Writes are rare
// (coins, unlocks, a few flags), so the extra syncs cost nothing the player notices.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/TransactionState.h"
#include "platform/settings/sqlite/StaleJournal.h"
#include "platform/settings/sqlite/StoreFolder.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 200;
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

bool exists(const std::string& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

void syncDirectory(const std::string& file) {
    fs::path dir = fs::path(file).parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

DbPtr openDb(const std::string& path, int flags, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // The file is outside input: no schema tricks, no functions run from its schema.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return db;
}

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    error = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

StmtPtr prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return nullptr;
    }
    return StmtPtr(s);
}

bool configure(sqlite3* db, std::string& error) {
    return exec(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA;", error);
}

std::string columnText(sqlite3_stmt* s, int col) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return p ? std::string(p, std::size_t(sqlite3_column_bytes(s, col))) : std::string();
}

// A stored value as a 32-bit integer. A readable number outside that range (a 64-bit integer,
// a real number) is clamped into it, with `clamped` set; text, blobs and nulls are unreadable.
std::optional<int32_t> readValue(sqlite3_stmt* s, int col, bool& clamped) {
    constexpr auto lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    clamped = false;
    switch (sqlite3_column_type(s, col)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_column_int64(s, col);
            const auto c = int32_t(std::clamp<sqlite3_int64>(v, lo, hi));
            clamped = c != v;
            return c;
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(s, col);
            if (std::isnan(d)) return std::nullopt;
            clamped = true;  // rewritten as an integer either way
            return int32_t(std::clamp(std::trunc(d), double(lo), double(hi)));
        }
        default:
            return std::nullopt;
    }
}

// --- inspecting a file found at the store's path -----------------------------------------------

struct Inspection {
    std::string problem;                  // empty when the file is usable as it stands
    std::map<std::string, int32_t> rows;  // the values that can be kept
    std::vector<std::pair<std::string, std::string>> clamped;  // key, the number it held
    std::size_t dropped = 0;              // rows of the wrong types
    bool unreadableRest = false;          // part of the table could not be read
    bool soundFile = true;                // no damage found beyond the rows' contents
};

std::string checkIntegrity(sqlite3* db) {
    // The full check rather than quick_check: it also compares the key index with the table, and
    // a store of a few hundred rows checks in well under a millisecond.
    StmtPtr s = prepare(db, "PRAGMA integrity_check(1)");
    if (!s) return sqlite3_errmsg(db);
    int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW) return sqlite3_errmsg(db);
    std::string first = columnText(s.get(), 0);
    if (first == "ok") return {};
    // The report may span lines and names the schema first; the log line must stay one line.
    const std::string prefix = "*** in database main ***";
    if (first.rfind(prefix, 0) == 0) first.erase(0, prefix.size());
    for (char& ch : first)
        if (ch == '\n' || ch == '\r') ch = ' ';
    first.erase(0, first.find_first_not_of(' '));
    return "integrity check: " + first;
}

std::string checkSchema(sqlite3* db) {
    StmtPtr s = prepare(db, "SELECT type, name FROM sqlite_schema ORDER BY name");
    if (!s) return sqlite3_errmsg(db);
    bool table = false;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        std::string type = columnText(s.get(), 0), name = columnText(s.get(), 1);
        if (type == "table" && name == "kv")
            table = true;
        else if (!(type == "index" && name == "sqlite_autoindex_kv_1"))
            return "unexpected " + type + " " + name;
    }
    if (!table) return "no kv table";
    StmtPtr info = prepare(db, "PRAGMA table_info(kv)");
    if (!info) return sqlite3_errmsg(db);
    struct Col {
        std::string name, type;
        int notNull, pk;
    };
    const Col expected[] = {{"key", "TEXT", 0, 1}, {"value", "INTEGER", 1, 0}};
    int n = 0;
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        if (n >= 2) return "kv has more columns than key and value";
        const Col& e = expected[n++];
        if (columnText(info.get(), 1) != e.name || columnText(info.get(), 2) != e.type ||
            sqlite3_column_int(info.get(), 3) != e.notNull ||
            sqlite3_column_int(info.get(), 5) != e.pk)
            return "kv column " + std::to_string(n - 1) + " is not " + e.name + " " + e.type;
    }
    if (n != 2) return "kv lacks its columns";
    return {};
}

// Reads every row it can: forwards until a damaged page stops it, then backwards from the end.
void salvageRows(sqlite3* db, Inspection& in) {
    const char* scans[] = {"SELECT key, value FROM kv ORDER BY rowid",
                           "SELECT key, value FROM kv ORDER BY rowid DESC"};
    bool firstComplete = false;
    for (int pass = 0; pass < 2 && !firstComplete; ++pass) {
        StmtPtr s = prepare(db, scans[pass]);
        if (!s) {
            in.unreadableRest = true;
            return;
        }
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            bool keyOk = sqlite3_column_type(s.get(), 0) == SQLITE_TEXT;
            std::string key = keyOk ? columnText(s.get(), 0) : std::string();
            bool clamped = false;
            const std::optional<int32_t> v = readValue(s.get(), 1, clamped);
            if (keyOk && v) {
                if (clamped && pass == 0 && !in.rows.count(key))
                    in.clamped.emplace_back(key, columnText(s.get(), 1));
                in.rows.emplace(std::move(key), *v);  // the first read of a key wins
            } else if (pass == 0) {
                ++in.dropped;
            }
        }
        if (rc == SQLITE_DONE)
            firstComplete = pass == 0;
        else if (pass == 1)
            in.unreadableRest = true;  // a part between the two ends could not be read
        if (rc != SQLITE_DONE && in.problem.empty()) in.problem = sqlite3_errmsg(db);
    }
}

Inspection inspect(const std::string& path) {
    Inspection in;
    std::error_code ec;
    auto status = fs::status(path, ec);
    if (!fs::is_regular_file(status)) {
        in.problem = "not a regular file";
        return in;
    }
    if (fs::file_size(path, ec) == 0) {
        // Our stores are born with their table (built aside, then renamed in), so an empty file
        // is a store that lost its contents.
        in.problem = "empty file";
        return in;
    }
    DbPtr db = openDb(path, SQLITE_OPEN_READWRITE, in.problem);
    if (!db) return in;
    in.problem = checkIntegrity(db.get());
    if (in.problem.find("not a database") != std::string::npos) return in;
    in.soundFile = in.problem.empty();
    std::string schema = checkSchema(db.get());
    if (in.problem.empty()) in.problem = schema;
    const bool sound = in.problem.empty();
    if (sound) {
        salvageRows(db.get(), in);
    } else {
        // A damaged file is read through a second, read-only connection with the schema
        // writable: SQLite then sizes the file by what is there rather than refusing a
        // truncated one outright, and rows on the pages that remain can still be read.
        db.reset();
        std::string ignored;
        DbPtr salvage = openDb(path, SQLITE_OPEN_READONLY, ignored);
        if (salvage) {
            sqlite3_db_config(salvage.get(), SQLITE_DBCONFIG_DEFENSIVE, 0, nullptr);
            exec(salvage.get(), "PRAGMA query_only=1; PRAGMA writable_schema=1;", ignored);
            salvageRows(salvage.get(), in);
        }
    }
    if (in.problem.empty() && in.dropped > 0)
        in.problem = std::to_string(in.dropped) + " values of the wrong type";
    return in;
}

// --- stale companions -----------------------------------------------------------------------

// A WAL beside a store kept in rollback mode is not ours; SQLite would still apply its frames.
bool walIsForeign(const std::string& dbPath) {
    auto db = readPrefix(dbPath, 20);
    return db && db->size() >= 20 && static_cast<unsigned char>((*db)[18]) == 1 &&
           exists(dbPath + "-wal");
}

// --- moving aside and creating -----------------------------------------------------------------

// Renames `from` (and the companions that exist, when asked) to `aside` with the same suffixes.
bool moveAside(const std::string& from, const std::string& aside, bool withCompanions,
               std::string& error) {
    std::error_code ec;
    if (exists(from)) {
        fs::rename(from, aside, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    if (withCompanions)
        for (const char* c : kCompanions)
            if (exists(from + c)) fs::rename(from + c, aside + c, ec);
    syncDirectory(from);
    return true;
}

// Builds a complete store holding `rows` at `tmp`; on failure nothing is left there.
bool buildStore(const std::string& tmp, const std::map<std::string, int32_t, std::less<>>& rows,
                std::string& error) {
    std::error_code ec;
    auto clear = [&] {
        fs::remove(tmp, ec);
        for (const char* c : kCompanions) fs::remove(tmp + c, ec);
    };
    clear();
    bool ok = false;
    {
        DbPtr db = openDb(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, error);
        if (!db) return false;
        StmtPtr ins;
        ok = configure(db.get(), error) && exec(db.get(), "BEGIN IMMEDIATE", error) &&
             exec(db.get(), "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
                  error) &&
             (ins = prepare(db.get(), "INSERT INTO kv(key, value) VALUES(?1, ?2)"));
        if (!ins && ok) error = sqlite3_errmsg(db.get());
        for (auto row = rows.begin(); ok && row != rows.end(); ++row) {
            sqlite3_bind_text(ins.get(), 1, row->first.data(), int(row->first.size()),
                              SQLITE_TRANSIENT);
            sqlite3_bind_int64(ins.get(), 2, row->second);
            ok = sqlite3_step(ins.get()) == SQLITE_DONE;
            if (!ok) error = sqlite3_errmsg(db.get());
            sqlite3_reset(ins.get());
        }
        ins.reset();
        ok = ok && exec(db.get(), "COMMIT", error);
    }
    if (!ok) clear();
    return ok;
}

// Builds a store holding `rows` beside `path` and renames it into place, so a store file is
// never seen half-made.
bool createStore(const std::string& path, const std::map<std::string, int32_t, std::less<>>& rows,
                 std::string& error) {
    const std::string tmp = path + ".new";
    if (!buildStore(tmp, rows, error)) return false;
    std::error_code ec;
    fs::rename(tmp, path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    syncDirectory(path);
    return true;
}

// Puts a store holding `rows` in place of the damaged file at `path`, which goes with its
// companions to `aside` (the next free name when empty; the name used is left there). The
// damaged file leaves only once its replacement is complete: where none can be made (a full
// disk, a read-only folder) it stays as it is, and nothing is lost.
bool replaceDamaged(const std::string& path, const std::map<std::string, int32_t, std::less<>>& rows,
                    std::string& aside, std::string& error) {
    const std::string tmp = path + ".new";
    if (!buildStore(tmp, rows, error)) return false;
    if (aside.empty()) aside = nextAsidePath(path);
    // A second name for the damaged file, then the replacement renamed over it: there is a
    // store at `path` at every moment. A file system without hard links moves it instead.
    std::error_code ec;
    fs::create_hard_link(path, aside, ec);
    const bool linked = !ec;
    if (!linked && !moveAside(path, aside, false, error)) {
        fs::remove(tmp, ec);
        return false;
    }
    for (const char* c : kCompanions)
        if (exists(path + c)) fs::rename(path + c, aside + c, ec);
    fs::rename(tmp, path, ec);
    if (ec) {
        error = ec.message();
        if (linked) fs::remove(aside, ec);
        return false;
    }
    syncDirectory(path);
    pruneAsidePaths(path);
    return true;
}

// --- the store --------------------------------------------------------------------------------

// An open store file with the statements that write it.
struct Connection {
    DbPtr db;
    StmtPtr upsert, remove;
};

bool connect(const std::string& path, Connection& c, std::string& error) {
    c.db = openDb(path, SQLITE_OPEN_READWRITE, error);
    if (!c.db || !configure(c.db.get(), error)) return false;
    c.upsert = prepare(c.db.get(),
                       "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    c.remove = prepare(c.db.get(), "DELETE FROM kv WHERE key = ?1");
    if (c.upsert && c.remove) return true;
    error = sqlite3_errmsg(c.db.get());
    return false;
}

class SqliteSettingsStore final : public SettingsStore {
  public:
    // Over an open file; without one (`c.db` null), over the damaged file at `path` that no
    // replacement could be made for yet: `values` are what was kept of it, all waiting to be
    // written, and the first commit that works puts a new store in its place.
    SqliteSettingsStore(std::string path, Connection c,
                        std::map<std::string, int32_t, std::less<>> values, Log& log)
        : path_(std::move(path)), conn_(std::move(c)), values_(std::move(values)), log_(log) {
        if (!conn_.db) {
            for (const auto& [key, value] : values_) unsaved_.insert(key);
            cannotSave_ = true;  // the opening said so
        }
    }

    int32_t getInt(std::string_view key) const override {
        auto it = values_.find(key);
        return it == values_.end() ? 0 : it->second;
    }

    bool setInt(std::string_view key, int32_t value) override {
        auto it = values_.find(key);
        if (it != values_.end() && it->second == value && !unsaved_.count(key)) return true;
        return change(key, value);
    }

    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }

    bool deleteKey(std::string_view key) override {
        if (values_.find(key) == values_.end() && !unsaved_.count(key)) return true;
        return change(key, std::nullopt);
    }

    std::map<std::string, int32_t> all() const override { return {values_.begin(), values_.end()}; }

    // Nothing reaches the file before the outermost commit: a transaction's writes wait in
    // memory and go in one SQLite transaction then, so no file lock is held across frames and a
    // kill at any moment before that commit leaves the file as it was.
    void begin() override { txn_.begin(); }

    bool commit() override {
        switch (txn_.commit()) {
            case TransactionState::End::Nothing:
                return true;
            case TransactionState::End::Rollback:
                restore(txn_.take());
                return false;
            case TransactionState::End::Commit:
                break;
        }
        TransactionState::Before before = txn_.take();
        if (before.empty()) return true;
        std::set<std::string, std::less<>> keys;
        for (const auto& [key, value] : before) keys.insert(key);
        switch (save(std::move(keys))) {
            case Saved::Yes:
                return true;
            case Saved::Refused:
                restore(before);
                return false;
            case Saved::KeptInMemory:
                return false;
        }
        return false;
    }

    void rollback() override {
        if (txn_.rollback() == TransactionState::End::Rollback) restore(txn_.take());
    }

    // Writes the value even when memory already holds it (a clamped value fixed on opening).
    bool rewrite(std::string_view key, int32_t value) { return change(key, value); }

  private:
    enum class Saved { Yes, Refused, KeptInMemory };

    TransactionState::Value current(std::string_view key) const {
        auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional(it->second);
    }

    void apply(std::string_view key, TransactionState::Value value) {
        if (value)
            values_.insert_or_assign(std::string(key), *value);
        else if (auto it = values_.find(key); it != values_.end())
            values_.erase(it);
    }

    void restore(const TransactionState::Before& before) {
        for (const auto& [key, value] : before) apply(key, value);
    }

    // Writes (or deletes, for nullopt) one key, at once or with the open transaction.
    bool change(std::string_view key, TransactionState::Value value) {
        const TransactionState::Value before = current(key);
        txn_.changing(key, before);
        apply(key, value);
        if (txn_.open()) return true;
        switch (save({std::string(key)})) {
            case Saved::Yes:
                return true;
            case Saved::Refused:
                apply(key, before);
                return false;
            case Saved::KeptInMemory:
                return false;
        }
        return false;
    }

    // Writes the values memory holds for `keys`, with every value not saved yet, in one commit.
    // A busy file (another writer holding it) is a refused write that changes nothing on disk.
    // A file that cannot take writes at all (a read-only folder, a full disk) is said once; the
    // values are kept for this run and written with the next commit that works.
    Saved save(std::set<std::string, std::less<>> keys) {
        keys.insert(unsaved_.begin(), unsaved_.end());
        std::string error;
        const int rc = conn_.db ? writeAll(keys, error) : replace(error);
        const int primary = rc & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
            std::string names;
            for (const auto& k : keys) names += (names.empty() ? "\"" : ", \"") + k + "\"";
            const bool deleting = keys.size() == 1 && !values_.count(*keys.begin());
            log_.error("Settings store: could not " + std::string(deleting ? "delete" : "write") +
                       " " + names + ": " + error);
            return Saved::Refused;
        }
        if (rc != SQLITE_DONE) {
            unsaved_.insert(keys.begin(), keys.end());
            if (!cannotSave_)
                log_.error("Settings store " + path_ + ": progress cannot be saved (" + error +
                           "); the game plays on and keeps it until it closes");
            cannotSave_ = true;
            return Saved::KeptInMemory;
        }
        unsaved_.clear();
        if (cannotSave_) {
            cannotSave_ = false;
            log_.debug("Settings store " + path_ + ": saving again");
        }
        return Saved::Yes;
    }

    // A new store holding every value in place of the damaged file still at the path.
    int replace(std::string& error) {
        std::string aside;
        if (!replaceDamaged(path_, values_, aside, error)) return SQLITE_FULL;
        if (!connect(path_, conn_, error)) {
            conn_ = {};
            return SQLITE_CANTOPEN;
        }
        log_.debug("Settings store " + path_ + ": a new store holds the kept values; the damaged one was moved to " + aside);
        return SQLITE_DONE;
    }

    // One SQLite transaction: SQLITE_DONE means every key committed and synced, anything else
    // that none was (the error in `error`).
    int writeAll(const std::set<std::string, std::less<>>& keys, std::string& error) {
        sqlite3* db = conn_.db.get();
        int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) {
            rc = SQLITE_DONE;
            for (auto k = keys.begin(); k != keys.end() && rc == SQLITE_DONE; ++k)
                rc = writeOne(*k, current(*k));
            if (rc == SQLITE_DONE) {
                rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                if (rc == SQLITE_OK) return SQLITE_DONE;
            }
        }
        error = sqlite3_errmsg(db);
        // A full disk may already have rolled it back; a busy commit leaves it open.
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }

    int writeOne(std::string_view key, TransactionState::Value value) {
        sqlite3_stmt* s = value ? conn_.upsert.get() : conn_.remove.get();
        sqlite3_bind_text(s, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value) sqlite3_bind_int64(s, 2, *value);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc;
    }

    std::string path_;
    Connection conn_;  // none while a damaged file waits for its replacement
    std::map<std::string, int32_t, std::less<>> values_;
    std::set<std::string, std::less<>> unsaved_;  // keys whose value is only in memory
    bool cannotSave_ = false;
    TransactionState txn_;
    Log& log_;
};

std::unique_ptr<SqliteSettingsStore> openHealthy(const std::string& path, Log& log) {
    std::string error;
    Connection c;
    if (connect(path, c, error)) {
        StmtPtr read = prepare(c.db.get(), "SELECT key, value FROM kv");
        if (read) {
            std::map<std::string, int32_t, std::less<>> values;
            int rc;
            bool clamped = false;
            while ((rc = sqlite3_step(read.get())) == SQLITE_ROW)
                values.emplace(columnText(read.get(), 0),
                               readValue(read.get(), 1, clamped).value_or(0));
            read.reset();
            if (rc == SQLITE_DONE)
                return std::make_unique<SqliteSettingsStore>(path, std::move(c), std::move(values),
                                                             log);
        }
        error = sqlite3_errmsg(c.db.get());
    }
    log.error("Settings store " + path + " could not be opened: " + error);
    return nullptr;
}

}  // namespace

std::unique_ptr<SettingsStore> openSqliteSettingsStore(const std::string& path, Log& log) {
    if (auto why = linkLeavesFolder(path)) {
        log.error("Settings store " + path + " is not opened: " + *why);
        return nullptr;
    }
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    if (!exists(path)) {
        // Companions of a store that is gone hold no committed data; played back into a new
        // store they would only damage it.
        for (const char* c : kCompanions) fs::remove(path + c, ec);
        std::string error;
        if (!createStore(path, {}, error)) {
            log.error("Settings store " + path + " could not be created: " + error);
            return nullptr;
        }
        log.debug("Settings store created at " + path);
        return openHealthy(path, log);
    }

    std::string note;   // what was done about a stale companion, for the one log line
    std::string aside;  // where damaged files go, chosen once
    // A journal that is not a file SQLite wrote is refused, not played back: the store stays.
    const std::optional<std::string> odd = oddJournal(path + "-journal");
    const bool staleJournal =
        odd || (exists(path + "-journal") && journalIsStale(path, path + "-journal"));
    const bool foreignWal = walIsForeign(path);
    if (staleJournal || foreignWal) {
        aside = nextAsidePath(path);
        std::string error;
        const char* suffix = staleJournal ? "-journal" : "-wal";
        const std::string what =
            odd ? "journal that is " + *odd : std::string("stale ") + (suffix + 1);
        if (!moveAside(path + suffix, aside + suffix, false, error)) {
            log.error("Settings store " + path + " has a " + what +
                      " that could not be moved aside (" + error + "); settings are not kept");
            return nullptr;
        }
        if (foreignWal && exists(path + "-shm"))
            moveAside(path + "-shm", aside + "-shm", false, error);
        note = (odd ? "refused its journal, " + *odd + ": moved it" : "moved a " + what) +
               " to " + aside + suffix;
    }

    Inspection in = inspect(path);
    if (in.problem.empty()) {
        if (!note.empty())
            log.error("Settings store " + path + ": " + note + "; all " +
                      std::to_string(in.rows.size()) + " values kept");
        auto store = openHealthy(path, log);
        for (const auto& [key, held] : in.clamped) {
            const int32_t kept = in.rows.at(key);
            log.error("Settings store " + path + ": \"" + key + "\" held " + held +
                      ", outside the range of a 32-bit number: kept as " + std::to_string(kept));
            if (store) store->rewrite(key, kept);
        }
        return store;
    }

    std::string kept = "kept " + std::to_string(in.rows.size()) + " values";
    if (in.dropped > 0)
        kept += ", dropped " + std::to_string(in.dropped) +
                (in.soundFile ? " of the wrong type" : " damaged rows");
    if (in.unreadableRest) kept += ", the rest unreadable";
    const std::string line = "Settings store " + path + " was damaged (" + in.problem + ")";
    std::string error;
    std::map<std::string, int32_t, std::less<>> rows(in.rows.begin(), in.rows.end());
    if (replaceDamaged(path, rows, aside, error)) {
        log.error(line + ": moved it to " + aside + (note.empty() ? "" : ", " + note) + ", " + kept);
        return openHealthy(path, log);
    }
    // No room for a replacement: the damaged file stays until one can be made, and the game
    // plays with what was kept of it.
    log.error(line + ": " + (note.empty() ? "" : note + ", ") + kept +
              "; a new store could not be made (" + error +
              "): the game plays on with them and saves them as soon as it can");
    return std::make_unique<SqliteSettingsStore>(path, Connection{}, std::move(rows), log);
}

std::string defaultDataDir() {
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? std::string(v) : std::string();
    };
    std::string dir = env("HOSPITAL_DATA_DIR");
    if (dir.empty()) {
        // Relative XDG paths are invalid and ignored, as the base-directory rules say.
        std::string xdg = env("XDG_DATA_HOME");
        if (!xdg.empty() && xdg.front() == '/') {
            dir = xdg + "/hospital";
        } else {
            std::string home = env("HOME");
            dir = (home.empty() ? std::string(".") : home) + "/.local/share/hospital";
        }
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

}  // namespace platform
