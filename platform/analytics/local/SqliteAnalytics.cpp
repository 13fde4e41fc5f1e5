#include "platform/analytics/local/SqliteAnalytics.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS analytics_queue("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL,"
    " params TEXT NOT NULL)";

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
        if (error) *error = db ? sqlite3_errmsg(db) : "cannot open";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    const bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
    bool ok = (!writable || (exec(db, "PRAGMA synchronous=FULL") && exec(db, kSchema)));
    if (ok) {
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

struct SqliteAnalytics::Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    bool inBatch = false;
    ~Db() {
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }
};

std::string analyticsQueuePath(const std::string& dataDir) {
    return (std::filesystem::path(dataDir) / "analytics.sqlite").string();
}

std::unique_ptr<SqliteAnalytics> SqliteAnalytics::open(const std::string& path, Log& log,
                                                       bool initializesOnStartup) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string error;
    sqlite3* db = openQueue(path, flags, &error);
    if (!db && std::filesystem::exists(path, ec)) {
        std::string aside;
        for (int n = 1; n < 1000; ++n) {
            aside = path + ".corrupt-" + std::to_string(n);
            if (!std::filesystem::exists(aside, ec)) break;
        }
        std::filesystem::rename(path, aside, ec);
        log.error("Analytics queue " + path + " is unreadable (" + error + "); moved to " + aside +
                  ", starting a new queue");
        if (!ec) db = openQueue(path, flags, &error);
    }
    if (!db) {
        log.error("Analytics queue " + path + " cannot be created: " + error);
        return nullptr;
    }
    auto d = std::make_unique<Db>();
    d->db = db;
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

SqliteAnalytics::~SqliteAnalytics() {
    flush();
}

bool SqliteAnalytics::customEvent(const std::string& name, const AnalyticsParams& params) {
    if (!db_->inBatch) {
        if (!exec(db_->db, "BEGIN IMMEDIATE")) {
            log_.error(std::string("Analytics queue: cannot start a batch: ") +
                       sqlite3_errmsg(db_->db));
            return false;
        }
        db_->inBatch = true;
    }
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [k, v] : params) p[k] = v;
    const std::string text = p.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    sqlite3_reset(db_->insert);
    sqlite3_bind_text(db_->insert, 1, name.data(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(db_->insert, 2, text.data(), int(text.size()), SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(db_->insert) == SQLITE_DONE;
    sqlite3_reset(db_->insert);
    if (!ok)
        log_.error(std::string("Analytics queue: event not stored: ") + sqlite3_errmsg(db_->db));
    return ok;
}

void SqliteAnalytics::flush() {
    if (!db_ || !db_->inBatch) return;
    if (exec(db_->db, "COMMIT")) {
        db_->inBatch = false;
        return;
    }
    log_.error(std::string("Analytics queue: commit failed: ") + sqlite3_errmsg(db_->db));
    // A failed commit may already have ended the batch; keep ours in step with the file's.
    db_->inBatch = sqlite3_get_autocommit(db_->db) == 0;
}

std::vector<QueuedEvent> SqliteAnalytics::queued() const {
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
