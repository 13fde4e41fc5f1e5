#pragma once
// The local analytics service: every event is appended to a queue table in an SQLite file under
// the data folder; flush() commits the events added since the last flush, so a crash loses at
// most the events of an unflushed batch (the game flushes after every event). Nothing is sent
// anywhere: the queue is there to be read back (printAnalyticsQueue).
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsService.h"

namespace platform {

class Log;

struct QueuedEvent {
    int64_t id = 0;
    std::string name;
    AnalyticsParams params;
};

class SqliteAnalytics final : public AnalyticsService {
  public:
    // Opens (or creates) the queue at `path`. A file that is not a readable queue is moved aside
    // (".corrupt-N" suffix, the newest few kept for inspection) with one error line, and a new
    // queue started. A queue that cannot be created (a full disk) is one line: events wait in
    // memory and each new one tries again. Returns nullptr, with one line, when the file
    // cannot be opened or `path` is a symbolic link leading out of its folder.
    static std::unique_ptr<SqliteAnalytics> open(const std::string& path, Log& log,
                                                 bool initializesOnStartup = true);
    ~SqliteAnalytics() override;  // commits what is pending

    bool initializesOnStartup() const override { return startup_; }
    bool customEvent(const std::string& name, const AnalyticsParams& params) override;
    void flush() override;

    // Committed and pending events, oldest first.
    std::vector<QueuedEvent> queued() const;

  private:
    struct Db;
    SqliteAnalytics(std::unique_ptr<Db> db, Log& log, bool startup);
    bool created();  // the queue exists, or was made now
    bool insert(const std::string& name, const std::string& params);
    bool failed(const char* what);
    std::unique_ptr<Db> db_;
    Log& log_;
    bool startup_;
};

// The queue's file in a data folder.
std::string analyticsQueuePath(const std::string& dataDir);

// Prints the queued events of the file at `path`, one JSON object a line
// ({"id":..,"name":..,"params":{..}}), for the executable's --print-analytics. A missing file
// is an empty queue. Returns 0, or 1 with a message on `err` when the file cannot be read.
int printAnalyticsQueue(const std::string& path, std::ostream& out, std::ostream& err);

}  // namespace platform
