// The local analytics queue: durable across reopening, texts kept exactly, bad files set aside.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "platform/analytics/local/SqliteAnalytics.h"
#include "platform/core/Log.h"
#include "tests/helpers/StoreFiles.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Puts events through an on-disk queue and checks what comes back after a close, a reopen or
// damage to the file. The fixture gives each test its own folder and queue path; events go in
// through customEvent, reach the file on flush, and are read back with queued or
// printAnalyticsQueue. The last test builds one reference queue, then writes a damaged copy of it
// to the fixture's path for case after case. Each case is opened, compared with the reference
// names, given one more event and opened again.
class SqliteAnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hospital-analytics-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left. The folder is not created
        // here, so a test that writes files itself must create it first, while the others make the
        // code under test start without one.
        fs::remove_all(dir);
        path = analyticsQueuePath(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
    Log log;
};

TEST_F(SqliteAnalyticsTest, FlushedEventsSurviveReopeningExactly) {
    // Leading and trailing spaces would be lost by trimming, and the quote followed by SQL would
    // break a statement built by joining strings.
    const std::vector<std::pair<std::string, AnalyticsParams>> sent = {
        {"MiniGame", {{"GameCompleted", "Mini Game Bowl Completed "}}},
        {"Coins", {{"UnlockItems", "  Robert'); DROP TABLE analytics_queue;--"}}},
        {"GamePlay", {{"SceneStart", ""}}},
    };
    {
        // The inner block closes this queue before the same path is opened again, so the
        // comparison below reads the file and not what the first object held.
        auto q = SqliteAnalytics::open(path, log);
        ASSERT_TRUE(q);
        for (const auto& [name, params] : sent) {
            EXPECT_TRUE(q->customEvent(name, params));
            q->flush();
        }
    }
    auto q = SqliteAnalytics::open(path, log);
    ASSERT_TRUE(q);
    const auto events = q->queued();
    ASSERT_EQ(events.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(events[i].name, sent[i].first);
        EXPECT_EQ(events[i].params, sent[i].second);
    }

    // The printout: one JSON object a line, oldest first, spaces kept.
    std::ostringstream out, err;
    q->customEvent("Ads", {{"RewardedAdFail", "Reward Ad Fail"}});  // not flushed: not visible yet
    // The queue is still open here, so the printout has to work beside a live one.
    EXPECT_EQ(printAnalyticsQueue(path, out, err), 0);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<nlohmann::json> printed;
    while (std::getline(lines, line)) printed.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0]["params"]["GameCompleted"], "Mini Game Bowl Completed ");
    EXPECT_EQ(printed[1]["name"], "Coins");
}

TEST_F(SqliteAnalyticsTest, UnreadableFileIsSetAsideAndANewQueueStarts) {
    fs::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it.
    std::ofstream(path) << "this is not a database, just some text long enough to be read";
    std::ostringstream out, err;
    // Printing must come before open: open moves the bad file away, and a later printout would
    // find a fresh queue and return 0. Printing itself leaves the file where it is.
    EXPECT_EQ(printAnalyticsQueue(path, out, err), 1);
    EXPECT_NE(err.str().find(path), std::string::npos);

    auto q = SqliteAnalytics::open(path, log);
    ASSERT_TRUE(q);
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(q->customEvent("GamePlay", {{"SceneStart", " Main Menu"}}));
    q->flush();
    EXPECT_EQ(q->queued().size(), 1u);
}

// Neither folder nor file exists here. That counts as success with no output, unlike the exit code
// 1 for a file that cannot be read.
TEST_F(SqliteAnalyticsTest, MissingQueuePrintsNothing) {
    std::ostringstream out, err;
    EXPECT_EQ(printAnalyticsQueue(path, out, err), 0);
    EXPECT_EQ(out.str(), "");
}

}  // namespace

// --- damaged queue files ------------------------------------------------------------------------

using testkit::errorLines;
using testkit::readFile;
using testkit::runSql;
using testkit::writeFile;

TEST_F(SqliteAnalyticsTest, DamagedQueuesOpenKeepingWhatCanBeKept) {
    fs::create_directories(dir);
    // A reference queue of many events over many pages, and the journal of a batch in flight.
    const std::string ref = (dir / "reference.sqlite").string();
    // Kept in the order of insertion and all different, so an event read back can be matched by
    // its name alone.
    std::vector<std::string> names;
    {
        Log quiet;
        auto q = SqliteAnalytics::open(ref, quiet);
        ASSERT_TRUE(q);
        // Each payload is 8 + 40 = 48 characters, so 1500 of them fill at least 72000 bytes, well
        // over the 32768 required below.
        for (int i = 0; i < 1500; ++i) {
            names.push_back("Event " + std::to_string(i));
            q->customEvent(names.back(), {{"GamePlay", "payload " + std::string(40, 'x')}});
        }
        q->flush();
    }
    const std::string refBytes = readFile(ref);
    // The cuts below count in pages of 4096 bytes. With more than eight pages, even a cut at one
    // third lies past page 2: 32768 / 3 is about 10922, beyond 8192.
    ASSERT_GT(refBytes.size(), 8u * 4096);
    // A journal from before the last commits: played back, it would roll them away.
    const std::string oldJournal = (dir / "old-journal").string();
    {
        const std::string copy = (dir / "copy.sqlite").string();
        writeFile(copy, refBytes);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(copy.c_str(), &db), SQLITE_OK);
        // With a cache of one page SQLite spills changed pages into the database before the
        // commit, and must first save their old content in the journal.
        sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; DELETE FROM analytics_queue;", nullptr,
                     nullptr, nullptr);
        // The copy has to be taken while the transaction is open, since the rollback removes the
        // journal.
        fs::copy_file(copy + "-journal", oldJournal);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    // All means every reference event plus the extra ones, Some at least one but not all, None an
    // empty queue. Any leaves open which events survive.
    enum class Keeps { All, Some, None, Any };
    struct Case {
        const char* name;
        std::function<void()> damage;
        // True demands exactly one error line. False demands none, except with Keeps::Any, where
        // one error line is accepted too.
        bool logged;
        Keeps keeps;
        std::size_t extra = 0;  // events added by the damage itself, kept after the reference
    };
    auto truncated = [&](std::size_t n) {
        // The size is copied because it is a parameter that is gone when the damage runs; the
        // captured references are to things that outlive the cases.
        return [&, n] { writeFile(path, refBytes.substr(0, n)); };
    };
    auto flipped = [&](unsigned seed, int count) {
        return [&, seed, count] {
            std::string b = refBytes;
            std::mt19937 rng(seed);
            // The XOR value lies between 1 and 255, never 0, so each step changes the byte it
            // picks. The fixed seed repeats the same damage in every run.
            for (int i = 0; i < count; ++i) b[rng() % b.size()] ^= char(1 + rng() % 255);
            writeFile(path, b);
        };
    };
    std::vector<Case> cases = {
        {"empty file", truncated(0), false, Keeps::None},
        {"truncated in the header", truncated(50), true, Keeps::None},
        {"truncated after page 1", truncated(4096), true, Keeps::None},
        {"garbage", [&] { writeFile(path, std::string(10000, 'Q')); }, true, Keeps::None},
        {"another database",
         [&] { runSql(path, "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER);"); }, true,
         Keeps::None},
        {"wrong types",
         [&] {
             writeFile(path, refBytes);
             // Only the last row pairs a text name with an object of texts, and it is the one that
             // extra = 1 counts. The others have a blob as name, or params that are a number, no
             // JSON or a list.
             runSql(path,
                    "INSERT INTO analytics_queue(name, params) VALUES(x'41', '{}'), ('a', 7),"
                    "('b', 'not json'), ('c', '[1]'), (x'00', '{}'), ('kept', '{\"k\":\"v\"}');");
         },
         true, Keeps::All, 1},
        {"stale journal",
         [&] {
             writeFile(path, refBytes);
             // The rows go in before the journal is laid beside the file; the other way round,
             // SQLite could play the journal back during these inserts. Expected are 1500 + 2 =
             // 1502 events.
             runSql(path,
                    "INSERT INTO analytics_queue(name, params) VALUES('later', '{}');"
                    "INSERT INTO analytics_queue(name, params) VALUES('later', '{}');");
             fs::copy_file(oldJournal, path + "-journal");
         },
         true, Keeps::All, 2},
        {"garbage journal",
         [&] {
             writeFile(path, refBytes);
             writeFile(path + "-journal", std::string(3000, 'J'));
         },
         false, Keeps::All},
        {"killed while it was being created",
         [&] {
             // The first batch of a new queue spilled into the file, its journal still beside.
             const std::string born = (dir / "born.sqlite").string();
             fs::remove(born);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(born.c_str(), &db), SQLITE_OK);
             sqlite3_exec(db,
                          "PRAGMA cache_size=1; BEGIN; CREATE TABLE analytics_queue(id INTEGER "
                          "PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, params TEXT NOT NULL);"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                          "WHERE i < 2000) INSERT INTO analytics_queue(name, params) "
                          "SELECT 'e', '{}' FROM n;",
                          nullptr, nullptr, nullptr);
             // Both checks prove that the spill took place. Without it the copies would not show a
             // half-written first batch.
             ASSERT_TRUE(fs::exists(born + "-journal"));
             ASSERT_GT(fs::file_size(born), 0u);
             fs::copy_file(born, path);
             fs::copy_file(born + "-journal", path + "-journal");
             sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         },
         false, Keeps::None},
        {"journal without its queue", [&] { fs::copy_file(oldJournal, path + "-journal"); }, false,
         Keeps::None},
    };
    // One error is still required here, but how many events can be rescued from two pages is left
    // open.
    cases.push_back({"truncated after page 2", truncated(8192), true, Keeps::Any});
    for (std::size_t cut :
         {refBytes.size() / 3, refBytes.size() / 2, refBytes.size() - 4096, refBytes.size() - 100})
        cases.push_back({"truncated", truncated(cut), true, Keeps::Some});
    // The damage grows with the square of the seed: 1, 4, 9 and so on up to 144 flips.
    for (unsigned seed = 1; seed <= 12; ++seed)
        cases.push_back({"flipped bytes", flipped(seed, int(seed * seed)), false, Keeps::Any});

    for (std::size_t n = 0; n < cases.size(); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(std::string(c.name) + " (case " + std::to_string(n) + ")");
        // Removes the queue, its journal and earlier set-aside files, so that each case can expect
        // the suffix .corrupt-1. The reference and the old journal have other names and stay for
        // later cases.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("analytics.sqlite", 0) == 0)
                fs::remove(e.path());
        c.damage();

        Log opened;
        auto q = SqliteAnalytics::open(path, opened);
        ASSERT_TRUE(q);
        const auto errs = errorLines(opened);
        if (c.logged || (c.keeps == Keeps::Any && !errs.empty())) {
            ASSERT_EQ(errs.size(), 1u);
            EXPECT_NE(errs[0].find(".corrupt-1"), std::string::npos) << errs[0];
            // The message must give the number of events really kept, for instance "1502 events"
            // for the stale journal.
            EXPECT_NE(errs[0].find(std::to_string(q->queued().size()) + " events"),
                      std::string::npos)
                << errs[0];
        } else {
            EXPECT_TRUE(errs.empty()) << errs[0];
        }
        // What is kept is the reference's events, in order, each one whole (flipped bytes inside
        // an event's text cannot be told from a real event, so those are only counted).
        const auto got = q->queued();
        EXPECT_LE(got.size(), names.size() + c.extra);
        // Moves only forward through the names and skips lost events. If Event 0 and Event 2 are
        // kept, it goes from 0 to 2; an Event 1 after that would send it to the end and fail.
        std::size_t from = 0;
        // The extra events at the end are not in the reference, so with 1502 events and extra = 2
        // the loop stops after 1500. Adding on the left also avoids an unsigned subtraction below
        // zero.
        for (std::size_t i = 0; c.keeps != Keeps::Any && i + c.extra < got.size(); ++i) {
            while (from < names.size() && names[from] != got[i].name) ++from;
            ASSERT_LT(from, names.size()) << "unknown or reordered event " << got[i].name;
            EXPECT_EQ(got[i].params.at("GamePlay"), "payload " + std::string(40, 'x'));
        }
        switch (c.keeps) {
            case Keeps::All:
                EXPECT_EQ(got.size(), names.size() + c.extra);
                break;
            case Keeps::Some:
                EXPECT_GT(got.size(), 0u);
                EXPECT_LT(got.size(), names.size());
                break;
            case Keeps::None:
                EXPECT_TRUE(got.empty());
                break;
            case Keeps::Any:
                break;
        }
        // The queue that was started takes events and reopens without a word.
        EXPECT_TRUE(q->customEvent("After", {{"GamePlay", "after"}}));
        q->flush();
        // Closes the queue first; assigning the result of open directly would open the file a
        // second time while the old object still held it.
        q.reset();
        Log again;
        q = SqliteAnalytics::open(path, again);
        ASSERT_TRUE(q);
        EXPECT_TRUE(errorLines(again).empty()) << errorLines(again)[0];
        // One more than before: the reopening neither loses rescued events nor repeats the rescue.
        ASSERT_EQ(q->queued().size(), got.size() + 1);
        EXPECT_EQ(q->queued().back().name, "After");
    }
}
