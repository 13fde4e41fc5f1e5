/*
 * Keeps analytics events in an SQLite table and reads them back, either for the running service or
 * as JSON lines for printing. Opening first settles leftover journals, then inspects an existing
 * file; a damaged one is moved aside and its usable rows are written to a new queue. Each event
 * becomes JSON text and joins a transaction that the first insert opens and flush() commits. While
 * no queue file can be created, events wait in memory, and the next event or flush tries again.
 * The connection, insert statement, batch flags and waiting list share one Db object, which the
 * write paths keep in step with SQLite's own transaction state.
 */
#include "platform/analytics/local/SqliteAnalytics.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include <map>

#include "platform/core/Log.h"
#include "platform/settings/sqlite/StaleJournal.h"
#include "platform/settings/sqlite/StoreFolder.h"

namespace platform {

namespace {

// inspectQueue compares the file's list of schema objects with a fixed text, so adding an index or
// table here means changing that text too, or existing queues count as damaged. AUTOINCREMENT is
// what makes SQLite add the sqlite_sequence table named there.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS analytics_queue("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL,"
    " params TEXT NOT NULL)";

// Finalizes its statement at the end of the scope, which has to come before the connection is
// closed: sqlite3_close refuses while a statement is still alive. Finalizing null does nothing, so
// a failed prepare needs no special case.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens a queue file and checks that it is one; null on any failure (the handle is closed).
sqlite3* openQueue(const std::string& path, int flags, std::string* error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still hands back a handle, which carries the message and must be
        // closed; it is null only when SQLite could not allocate one.
        if (error) *error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return nullptr;
    }
    // Waits up to 2000 ms for another connection's lock before a call gives up as busy.
    sqlite3_busy_timeout(db, 2000);
    const bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
    // A read-only open skips both statements, as it may not create the table; the probe below then
    // decides whether the file is a queue.
    bool ok = (!writable || (exec(db, "PRAGMA synchronous=FULL") && exec(db, kSchema)));
    if (ok) {
        // Preparing this query fails when the table or one of its columns is missing. The inner
        // scope finalizes the statement before the close below.
        Stmt st;
        ok = sqlite3_prepare_v2(db, "SELECT id, name, params FROM analytics_queue LIMIT 1", -1,
                                &st.s, nullptr) == SQLITE_OK &&
             sqlite3_step(st.s) != SQLITE_ERROR;
    }
    if (!ok) {
        if (error) *error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

std::string columnText(sqlite3_stmt* s, int col) {
    // The text is fetched before its byte count so that the count refers to the UTF-8 form. Using
    // the count keeps embedded zero bytes, and an SQL NULL becomes an empty string.
    const unsigned char* t = sqlite3_column_text(s, col);
    return t ? std::string(reinterpret_cast<const char*>(t),
                           std::size_t(sqlite3_column_bytes(s, col)))
             : std::string();
}

std::vector<QueuedEvent> readQueue(sqlite3* db) {
    std::vector<QueuedEvent> out;
    Stmt st;
    if (sqlite3_prepare_v2(db, "SELECT id, name, params FROM analytics_queue ORDER BY id", -1,
                           &st.s, nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(st.s) == SQLITE_ROW) {
        QueuedEvent e;
        e.id = sqlite3_column_int64(st.s, 0);
        e.name = columnText(st.s, 1);
        const std::string raw = columnText(st.s, 2);
        // With exceptions turned off, bad JSON gives a discarded value that is not an object, so
        // the raw text is shown under a marker key instead of the event being lost.
        const auto params = nlohmann::json::parse(raw, nullptr, false);
        if (params.is_object())
            for (const auto& [k, v] : params.items()) e.params[k] = v;
        else
            e.params["(unreadable)"] = raw;
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

// Owns the connection and the insert statement, finalizing the statement before closing. Closing
// with a batch still open rolls that batch back.
struct SqliteAnalytics::Db {
    sqlite3* db = nullptr;  // null while the queue could not be created yet
    sqlite3_stmt* insert = nullptr;
    bool inBatch = false;
    bool batchStored = false;  // the open batch holds an event: its commit shows writing works
    bool failing = false;  // a write failed and was said; quiet until one works again
    std::string path;
    std::vector<std::pair<std::string, std::string>> waiting;  // name, params: not yet created
    ~Db() {
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
};

std::string analyticsQueuePath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "analytics.sqlite").string();
}

namespace {

namespace fs = std::filesystem;

// Looks at the entry itself without following a link, so a symbolic link whose target is missing
// still counts as present.
bool present(const std::string& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Events kept in memory while the queue cannot be created; beyond that the oldest go.
constexpr std::size_t kMaxWaiting = 1000;

// A new queue at `path` with its statement; on failure nothing is left behind (a full disk
// still lets SQLite make the empty file before the first write fails).
bool createQueue(const std::string& path, sqlite3*& db, sqlite3_stmt*& insert,
                 std::string& error) {
    // On success the caller owns both handles. On failure db is null again and insert stays null,
    // so the same variables can be passed in for another try.
    db = openQueue(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &error);
    if (db && sqlite3_prepare_v2(db, "INSERT INTO analytics_queue(name, params) VALUES(?1, ?2)",
                                 -1, &insert, nullptr) == SQLITE_OK)
        return true;
    // openQueue has already filled in the error when it returned null; only a failed prepare still
    // needs its message taken here.
    if (db) error = sqlite3_errmsg(db);
    sqlite3_close(db);
    db = nullptr;
    std::error_code ec, sizeEc;
    if (fs::file_size(path, sizeEc) == 0 && !sizeEc) fs::remove(path, ec);
    fs::remove(path + "-journal", ec);
    return false;
}

// Returns SQLite's error message in place of the row when the query fails. inspectQueue relies on
// this: for a file of another format the integrity check yields "file is not a database", which
// differs from "ok" and also tells it to skip the salvage.
std::string firstRow(sqlite3* db, const char* sql) {
    Stmt st;
    if (sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr) != SQLITE_OK) return sqlite3_errmsg(db);
    if (sqlite3_step(st.s) != SQLITE_ROW) return sqlite3_errmsg(db);
    return columnText(st.s, 0);
}

// What is found at the queue's path: the damage, if any, and the events that can be kept.
struct Found {
    std::string problem;
    std::vector<std::pair<std::string, std::string>> rows;  // name, params text, oldest first
    std::size_t dropped = 0;
};

// SQLite can store a value of another type than the column declares, so the stored types are
// checked. This comes before columnText, because reading a value as text may convert it.
bool usableRow(sqlite3_stmt* s) {
    if (sqlite3_column_type(s, 0) != SQLITE_INTEGER || sqlite3_column_type(s, 1) != SQLITE_TEXT ||
        sqlite3_column_type(s, 2) != SQLITE_TEXT)
        return false;
    return nlohmann::json::parse(columnText(s, 2), nullptr, false).is_object();
}

// Reads every event it can, forwards until a damaged page stops it, then backwards from the end.
void salvage(sqlite3* db, Found& f) {
    // Keyed by id, so a row met in both passes is kept once and the result comes out oldest first.
    // If ids 1 to 100 have unreadable pages around 41 to 60, the forward pass gives 1 to 40, the
    // backward one 100 down to 61, and 80 events are kept in order.
    std::map<int64_t, std::pair<std::string, std::string>> byId;
    const char* scans[] = {"SELECT id, name, params FROM analytics_queue ORDER BY id",
                           "SELECT id, name, params FROM analytics_queue ORDER BY id DESC"};
    for (int pass = 0; pass < 2; ++pass) {
        Stmt st;
        if (sqlite3_prepare_v2(db, scans[pass], -1, &st.s, nullptr) != SQLITE_OK) break;
        int rc;
        while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
            if (usableRow(st.s))
                byId.emplace(sqlite3_column_int64(st.s, 0),
                             std::make_pair(columnText(st.s, 1), columnText(st.s, 2)));
            else if (pass == 0)
                ++f.dropped;
        }
        // The scan reached its end without an error, so the other direction could add nothing.
        if (rc == SQLITE_DONE) break;
        if (f.problem.empty()) f.problem = sqlite3_errmsg(db);
    }
    for (auto& [id, row] : byId) f.rows.push_back(std::move(row));
}

Found inspectQueue(const std::string& path) {
    Found f;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        f.problem = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return f;
    }
    // The argument 1 stops the check at the first problem, which is enough to condemn the file.
    std::string check = firstRow(db, "PRAGMA integrity_check(1)");
    if (check != "ok") f.problem = "integrity check: " + check;
    const std::string schema =
        firstRow(db, "SELECT group_concat(type || ' ' || name, ', ') FROM sqlite_schema");
    // group_concat over an empty schema gives NULL, which columnText turns into an empty string: a
    // valid database without any table.
    if (f.problem.empty() && schema != "table analytics_queue, table sqlite_sequence")
        f.problem = schema.empty() ? "no queue table" : "unexpected schema: " + schema;
    if (f.problem.find("not a database") == std::string::npos) {
        if (!f.problem.empty()) {
            // Rows on the pages that remain can still be read with the schema taken as it is.
            sqlite3_exec(db, "PRAGMA writable_schema=1", nullptr, nullptr, nullptr);
        }
        salvage(db, f);
    }
    sqlite3_close(db);
    // Rows of the wrong types can pass the integrity check, so they are made a problem here;
    // open() then rebuilds the queue from the usable rows.
    if (f.problem.empty() && f.dropped > 0) f.problem = "events of the wrong types";
    // SQLite's messages may span lines, while the log reports the damage in one.
    for (char& ch : f.problem)
        if (ch == '\n' || ch == '\r') ch = ' ';
    return f;
}

// Writes the kept events in one transaction, so either all of them are stored or none. A failure
// after BEGIN returns with the transaction open, and the caller must roll it back. The events get
// new ids in the new file.
bool refill(sqlite3* db, const Found& f) {
    if (!exec(db, "BEGIN IMMEDIATE")) return false;
    Stmt st;
    if (sqlite3_prepare_v2(db, "INSERT INTO analytics_queue(name, params) VALUES(?1, ?2)", -1,
                           &st.s, nullptr) != SQLITE_OK)
        return false;
    for (const auto& [name, params] : f.rows) {
        sqlite3_bind_text(st.s, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st.s, 2, params.data(), int(params.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(st.s) != SQLITE_DONE) return false;
        // A statement must be reset before it can be bound again for the next row.
        sqlite3_reset(st.s);
    }
    return exec(db, "COMMIT");
}

}  // namespace

std::unique_ptr<SqliteAnalytics> SqliteAnalytics::open(const std::string& path, Log& log,
                                                       bool initializesOnStartup) {
    if (auto why = linkLeavesFolder(path)) {
        log.error("Analytics queue " + path + " is not opened: " + *why);
        return nullptr;
    }
    std::error_code ec;
    const auto parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const std::string journal = path + "-journal";

    // Once set, aside is reused if the queue file has to be moved as well, so the file and its
    // journal keep matching names.
    std::string aside, note;
    if (!present(path)) {
        // A journal without its queue holds nothing committed; played into a new queue it would
        // only damage it.
        fs::remove(journal, ec);
    } else if (const auto odd = oddJournal(journal)) {
        // Not a journal SQLite wrote: refused, never played back; the queue stays.
        aside = nextAsidePath(path);
        fs::rename(journal, aside + "-journal", ec);
        note = "refused its journal, " + *odd + ": moved it to " + aside + "-journal";
    } else if (present(journal) && journalIsStale(path, journal)) {
        aside = nextAsidePath(path);
        fs::rename(journal, aside + "-journal", ec);
        note = "moved a stale journal to " + aside + "-journal";
    }

    sqlite3* db = nullptr;
    std::string error;
    std::error_code sizeEc;
    if (present(path)) {
        // A hot journal of an interrupted batch is played back here, by a writable open.
        sqlite3* roll = nullptr;
        // Opening alone does not read the file; the query makes SQLite look at it and play the
        // journal back. inspectQueue opens read-only, so this has to happen first.
        if (sqlite3_open_v2(path.c_str(), &roll, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_exec(roll, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        sqlite3_close(roll);
    }
    // Empty once played back: a queue killed while it was being created, holding nothing.
    const bool fresh = !present(path) || fs::file_size(path, sizeEc) == 0;
    if (fresh) {
        auto d = std::make_unique<Db>();
        d->path = path;
        if (!createQueue(path, d->db, d->insert, error)) {
            // Nothing is damaged: no file to set aside, and each new event tries again.
            log.error("Analytics queue " + path + " could not be created (" + error +
                      "): events wait in memory and it is tried again with each one");
            // The line above counts as the one report, so later failures stay quiet until writing
            // works again.
            d->failing = true;
        }
        return std::unique_ptr<SqliteAnalytics>(
            new SqliteAnalytics(std::move(d), log, initializesOnStartup));
    }
    Found found = inspectQueue(path);
    if (found.problem.empty()) {
        db = openQueue(path, flags, &error);
        if (db && !note.empty())
            log.error("Analytics queue " + path + ": " + note + "; all " +
                      std::to_string(found.rows.size()) + " events kept");
    }
    if (!db && present(path)) {
        if (aside.empty()) aside = nextAsidePath(path);
        fs::rename(path, aside, ec);
        if (present(journal)) fs::rename(journal, aside + "-journal", ec);
        std::string line = "Analytics queue " + path + " was damaged (" +
                           (found.problem.empty() ? error : found.problem) + "): moved it to " +
                           aside + (note.empty() ? "" : ", " + note) + ", kept " +
                           std::to_string(found.rows.size()) + " events";
        if (found.dropped > 0) line += ", dropped " + std::to_string(found.dropped);
        if (!ec) db = openQueue(path, flags, &error);
        if (db && !refill(db, found)) {
            // The message is read before ROLLBACK runs, since that call would replace it.
            line += "; the kept events could not be written back (" +
                    std::string(sqlite3_errmsg(db)) + ")";
            exec(db, "ROLLBACK");
        }
        if (!db) line += "; a new queue could not be created: " + error;
        log.error(line);
        pruneAsidePaths(path);
    }
    if (!db) {
        if (aside.empty()) log.error("Analytics queue " + path + " cannot be created: " + error);
        return nullptr;
    }
    // From here d owns the connection, so the early return below also closes it.
    auto d = std::make_unique<Db>();
    d->db = db;
    d->path = path;
    if (sqlite3_prepare_v2(db, "INSERT INTO analytics_queue(name, params) VALUES(?1, ?2)", -1,
                           &d->insert, nullptr) != SQLITE_OK) {
        log.error("Analytics queue " + path + ": " + sqlite3_errmsg(db));
        return nullptr;
    }
    return std::unique_ptr<SqliteAnalytics>(
        new SqliteAnalytics(std::move(d), log, initializesOnStartup));
}

SqliteAnalytics::SqliteAnalytics(std::unique_ptr<Db> db, Log& log, bool startup)
    : db_(std::move(db)), log_(log), startup_(startup) {}

// The commit may log a failure, so the Log passed to open() has to outlive this object.
SqliteAnalytics::~SqliteAnalytics() {
    flush();
}

bool SqliteAnalytics::created() {
    if (db_->db) return true;
    std::string error;
    if (!createQueue(db_->path, db_->db, db_->insert, error)) return false;
    log_.debug("Analytics queue " + db_->path + " created; " +
               std::to_string(db_->waiting.size()) + " waiting events stored");
    db_->failing = false;
    // The list is emptied before its events are inserted, oldest first. They open a batch that the
    // next flush commits, and the event that triggered this call is inserted after them, which
    // keeps the order.
    for (const auto& [name, params] : std::exchange(db_->waiting, {})) insert(name, params);
    return true;
}

// The first event after a commit opens the batch and later ones join it: three events and one
// flush make a single transaction.
bool SqliteAnalytics::insert(const std::string& name, const std::string& params) {
    if (!db_->inBatch) {
        if (!exec(db_->db, "BEGIN IMMEDIATE")) return failed("cannot start a batch");
        db_->inBatch = true;
    }
    sqlite3_reset(db_->insert);
    sqlite3_bind_text(db_->insert, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(db_->insert, 2, params.data(), int(params.size()), SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(db_->insert) == SQLITE_DONE;
    // Ends the statement so it is not left active when the batch commits. After a failed step the
    // reset reports the same error, so failed() can still read its message.
    sqlite3_reset(db_->insert);
    if (!ok) return failed("event not stored");
    db_->batchStored = true;
    return true;
}

// Always returns false, so callers can return its result directly. Autocommit is off only inside a
// transaction: after a failed BEGIN the batch counts as closed and the next event starts a new
// one, while a COMMIT that was merely busy leaves it open for another flush.
bool SqliteAnalytics::failed(const char* what) {
    // A full disk rolls the whole batch back; keep ours in step with the file's, so the next
    // commit does not fail again on a batch that is gone.
    db_->inBatch = sqlite3_get_autocommit(db_->db) == 0;
    db_->batchStored = db_->batchStored && db_->inBatch;
    if (!db_->failing)
        log_.error(std::string("Analytics queue: ") + what + ": " + sqlite3_errmsg(db_->db) +
                   " (said once until it works again)");
    db_->failing = true;
    return false;
}

// False does not always mean the event is gone: without a queue file it is held in memory and
// stored once the file can be created.
bool SqliteAnalytics::customEvent(const std::string& name, const AnalyticsParams& params) {
    // Starting from an object makes an event without parameters "{}" rather than "null", which
    // usableRow would reject.
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [k, v] : params) p[k] = v;
    // Bytes that are not valid UTF-8 are replaced; the default handling would throw.
    std::string text = p.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!created()) {
        if (db_->waiting.size() >= kMaxWaiting) db_->waiting.erase(db_->waiting.begin());
        db_->waiting.emplace_back(name, std::move(text));
        return false;
    }
    return insert(name, text);
}

// Calling created() here means a flush also retries a missing queue, and the waiting events it
// stores are committed by the same call.
void SqliteAnalytics::flush() {
    if (!db_ || !created() || !db_->inBatch) return;
    if (exec(db_->db, "COMMIT")) {
        db_->inBatch = false;
        // An empty batch commits even where nothing can be written (a read-only folder):
        // only a commit that stored an event ends the failure.
        if (db_->batchStored) db_->failing = false;
        db_->batchStored = false;
        return;
    }
    failed("commit failed");
}

std::vector<QueuedEvent> SqliteAnalytics::queued() const {
    if (!db_->db) {
        std::vector<QueuedEvent> out;
        for (const auto& [name, params] : db_->waiting) {
            // The id stays 0 for waiting events, as the database assigns ids on insertion.
            QueuedEvent e;
            e.name = name;
            const auto j = nlohmann::json::parse(params, nullptr, false);
            if (j.is_object())
                for (const auto& [k, v] : j.items()) e.params[k] = v;
            out.push_back(std::move(e));
        }
        return out;
    }
    // Reading through the writing connection also shows the open batch, which other connections
    // cannot see before its commit.
    return readQueue(db_->db);
}

int printAnalyticsQueue(const std::string& path, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return 0;
    std::string error;
    sqlite3* db = openQueue(path, SQLITE_OPEN_READONLY, &error);
    if (!db) {
        err << "Cannot read the analytics queue " << path << ": " << error << "\n";
        return 1;
    }
    // readQueue returns a finished list with its statement already finalized, so the close below
    // can succeed.
    for (const auto& e : readQueue(db)) {
        nlohmann::json params = nlohmann::json::object();
        for (const auto& [k, v] : e.params) params[k] = v;
        const nlohmann::json line = {{"id", e.id}, {"name", e.name}, {"params", params}};
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    }
    sqlite3_close(db);
    return 0;
}

}  // namespace platform
