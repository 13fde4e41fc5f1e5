// The stores on a device that misbehaves: a full disk (at first launch and mid-run), a read-only
// data folder, tampered values, links leading out of the data folder, and damage at every start.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "platform/analytics/local/SqliteAnalytics.h"
#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "platform/settings/sqlite/StoreFolder.h"
#include "tests/helpers/FaultVfs.h"
#include "tests/helpers/StoreFiles.h"

namespace fs = std::filesystem;
using platform::Log;
using testkit::errorLines;
using Fault = testkit::FaultVfs::Fault;

namespace {

// Holds one temporary data folder with the paths of both stores in it. Tests switch a FaultVfs
// between faults while a store is open and then look at return values, error lines and the files
// left in the folder.
class StoresFaults : public ::testing::Test {
  protected:
    // Returns the names of the copies set aside for `p`, journals included. Sorting makes the
    // result independent of directory order, but it is by text: a copy numbered 10 would come
    // before one numbered 4.
    std::vector<std::string> asides(const std::string& p) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(fs::path(p).filename().string() + ".corrupt-",
                                                   0) == 0)
                out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    testkit::TempDir tmp{"hospital-faults"};
    const std::string dir = tmp.path();
    const std::string settings = dir + "/settings.db";
    const std::string queue = platform::analyticsQueuePath(dir);
};

TEST_F(StoresFaults, AQueueThatCannotBeCreatedIsNotDamagedAndIsMadeWhenSpaceReturns) {
    // Declared before the queue and so destroyed after it, since locals go in reverse order.
    testkit::FaultVfs vfs;
    // Set before the first open, so the queue file cannot even be created.
    vfs.set(Fault::DiskFull);
    for (int launch = 0; launch < 4; ++launch) {
        Log log;
        auto q = platform::SqliteAnalytics::open(queue, log);
        // Opening still yields a queue without a file behind it; only the false from customEvent
        // shows that the event was not stored.
        ASSERT_TRUE(q);
        EXPECT_FALSE(q->customEvent("GameStart", {{"n", launch}}));
        q->flush();
        // Closed before the log is read, so a line written while closing would be counted too.
        q.reset();
        const auto errs = errorLines(log);
        ASSERT_EQ(errs.size(), 1u) << launch;
        EXPECT_NE(errs[0].find("could not be created"), std::string::npos) << errs[0];
        EXPECT_EQ(errs[0].find("damaged"), std::string::npos) << errs[0];
        EXPECT_FALSE(fs::exists(queue));
        EXPECT_TRUE(asides(queue).empty());
    }

    // Space comes back during a run: the waiting events are stored with the next one.
    Log log;
    // The disk is still full here, as the fault was never cleared after the loop. "Waiting" is
    // therefore held in memory until the next event succeeds and is stored after it, in the
    // original order.
    auto q = platform::SqliteAnalytics::open(queue, log);
    q->customEvent("Waiting", {});
    vfs.set(Fault::None);
    EXPECT_TRUE(q->customEvent("Next", {}));
    q->flush();
    q.reset();
    Log again;
    // Opened again so that the names come from the file, not from what the first queue held in
    // memory.
    q = platform::SqliteAnalytics::open(queue, again);
    ASSERT_TRUE(q);
    std::vector<std::string> names;
    for (const auto& e : q->queued()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Waiting", "Next"}));
    EXPECT_EQ(errorLines(log).size(), 1u);
    EXPECT_TRUE(errorLines(again).empty());
}

TEST_F(StoresFaults, ADiskFullMidRunIsOneLineAndTheQueueGoesOnAfterwards) {
    testkit::FaultVfs vfs;
    Log log;
    auto q = platform::SqliteAnalytics::open(queue, log);
    ASSERT_TRUE(q && q->customEvent("Before", {}));
    q->flush();
    vfs.set(Fault::DiskFull);
    for (int i = 0; i < 5; ++i) {
        q->customEvent("Lost", {});
        q->flush();
    }
    // Five failed rounds, one line: the failure is reported when it starts, not for each event.
    ASSERT_EQ(errorLines(log).size(), 1u);
    // SQLite may end a transaction by itself when the disk is full, and a ROLLBACK after that
    // fails with its own message. The one line must give the real cause, not that follow-up error.
    EXPECT_EQ(errorLines(log)[0].find("no transaction"), std::string::npos) << errorLines(log)[0];
    vfs.set(Fault::None);
    EXPECT_TRUE(q->customEvent("After", {}));
    q->flush();
    EXPECT_EQ(errorLines(log).size(), 1u);
    std::vector<std::string> names;
    for (const auto& e : q->queued()) names.push_back(e.name);
    // The events refused during the fault are gone for good, unlike "Waiting" in the test before,
    // whose queue had no file yet.
    EXPECT_EQ(names, (std::vector<std::string>{"Before", "After"}));
}

TEST_F(StoresFaults, AReadOnlyFolderIsSaidOnceAndTheRunKeepsItsProgress) {
    testkit::FaultVfs vfs;
    {
        // Creates the file with 50 coins while writing still works; the fault comes only after the
        // second open.
        Log log;
        auto store = platform::openSqliteSettingsStore(settings, log);
        ASSERT_TRUE(store && store->setInt("Coins", 50));
    }
    Log log;
    auto store = platform::openSqliteSettingsStore(settings, log);
    ASSERT_TRUE(store);
    vfs.set(Fault::ReadOnly);
    EXPECT_FALSE(store->setInt("Coins", 100));
    EXPECT_FALSE(store->setInt("Teddy", 1));
    EXPECT_FALSE(store->deleteKey("Coins"));
    EXPECT_FALSE(store->setInt("Coins", 150));
    // Each call above returned false, yet memory follows them: 100, deleted, then 150. A false
    // return means not saved, not that the value was refused.
    EXPECT_EQ(store->getInt("Coins"), 150);
    EXPECT_EQ(store->getInt("Teddy"), 1);
    const auto errs = errorLines(log);
    ASSERT_EQ(errs.size(), 1u);
    EXPECT_NE(errs[0].find("progress cannot be saved"), std::string::npos) << errs[0];

    // Writable again (space freed, the folder's mode fixed): the next write saves all of it.
    vfs.set(Fault::None);
    // This writes one new key but has to bring the unsaved ones along: Coins as 150 and Teddy as 1
    // reach the file with it.
    EXPECT_TRUE(store->setInt("PolicyOff", 100));
    store.reset();
    Log again;
    store = platform::openSqliteSettingsStore(settings, again);
    using Values = std::map<std::string, int32_t>;
    EXPECT_EQ(store->all(), (Values{{"Coins", 150}, {"PolicyOff", 100}, {"Teddy", 1}}));
    EXPECT_TRUE(errorLines(again).empty());
}

TEST_F(StoresFaults, AReadOnlyFolderIsSaidOnceForTheQueueUntilItWorksAgain) {
    testkit::FaultVfs vfs;
    Log log;
    auto q = platform::SqliteAnalytics::open(queue, log);
    ASSERT_TRUE(q && q->customEvent("Before", {}));
    q->flush();
    vfs.set(Fault::ReadOnly);
    for (int i = 0; i < 5; ++i) {
        q->customEvent("Lost", {});
        q->flush();
        q->flush();  // a flush with nothing stored is no sign that writing works again
    }
    // Ten flushes and five events in a read-only folder still give one line.
    ASSERT_EQ(errorLines(log).size(), 1u) << errorLines(log)[1];
    vfs.set(Fault::None);
    // A stored event is what ends the quiet period; from here on a failure is reported again.
    EXPECT_TRUE(q->customEvent("After", {}));
    q->flush();
    // Working again, so a new failure is news: said once more.
    vfs.set(Fault::ReadOnly);
    q->customEvent("Lost", {});
    q->flush();
    // One line for each of the two read-only periods.
    EXPECT_EQ(errorLines(log).size(), 2u);
    vfs.set(Fault::None);
    std::vector<std::string> names;
    for (const auto& e : q->queued()) names.push_back(e.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Before", "After"}));
}

TEST_F(StoresFaults, AStoreWithABadRowOnAFullDiskKeepsItsValuesUntilTheyCanBeWritten) {
    using Values = std::map<std::string, int32_t>;
    // The four rows that can be read; the fifth row below holds text where a number belongs, and
    // that is enough for the file to need replacing.
    const Values good = {{"Coins", 950}, {"ConsentSet", 1}, {"PolicyOff", 100}, {"Teddy", 1}};
    testkit::runSql(settings,
                    "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                    "INSERT INTO kv VALUES('Coins', 950), ('ConsentSet', 1), ('PolicyOff', 100),"
                    " ('Teddy', 1), ('Bad', 'not a number');");
    // The bytes before any open, compared twice below: first with the file left in place, later
    // with the copy set aside.
    const std::string damaged = testkit::readFile(settings);
    testkit::FaultVfs vfs;
    vfs.set(Fault::DiskFull);
    Log log;
    auto store = platform::openSqliteSettingsStore(settings, log);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->all(), good);  // the game plays with them: 950 coins shown
    ASSERT_EQ(errorLines(log).size(), 1u);
    EXPECT_NE(errorLines(log)[0].find("kept 4 values"), std::string::npos) << errorLines(log)[0];
    // The line may not claim that the file was moved, because with a full disk it stays where it
    // is.
    EXPECT_EQ(errorLines(log)[0].find("moved it"), std::string::npos) << errorLines(log)[0];
    // Nothing was set aside with no replacement to hold the values.
    EXPECT_EQ(testkit::readFile(settings), damaged);
    EXPECT_TRUE(asides(settings).empty());
    // A replacement that was begun and could not be finished must not be left lying in the folder.
    EXPECT_FALSE(fs::exists(settings + ".new"));

    // Still full: the run goes on in memory, with no more lines.
    EXPECT_FALSE(store->setInt("Coins", 1000));
    EXPECT_EQ(store->getInt("Coins"), 1000);
    EXPECT_EQ(errorLines(log).size(), 1u);

    // Space returns: the next write makes the new store with every value of the run.
    vfs.set(Fault::None);
    // This write triggers the postponed replacement. The new file gets the run's values, so Coins
    // is 1000 and not the 950 still in the old one.
    EXPECT_TRUE(store->setInt("GiveRate", 1));
    EXPECT_EQ(errorLines(log).size(), 1u);
    store.reset();
    Values expected = good;
    expected["Coins"] = 1000;
    expected["GiveRate"] = 1;
    Log again;
    store = platform::openSqliteSettingsStore(settings, again);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->all(), expected);
    EXPECT_TRUE(errorLines(again).empty()) << errorLines(again)[0];
    // Only now, with a complete replacement in place, does the old file move aside, byte for byte
    // with its bad row.
    ASSERT_EQ(asides(settings), std::vector<std::string>{"settings.db.corrupt-1"});
    EXPECT_EQ(testkit::readFile(settings + ".corrupt-1"), damaged);
    store.reset();
}

TEST_F(StoresFaults, TamperedNumbersAreClampedAndOnlyUnreadableOnesAreDropped) {
    // `value` is pasted into the INSERT as it stands, so text needs its own SQL quotes, as in
    // 'abc'.
    struct Case {
        const char* value;  // SQL
        int32_t loads;
        const char* line;  // fragment of the one error line
    };
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Numbers are brought into range: 5000000000 loads as 2147483647, and 12.7 loses its fraction
    // and loads as 12. Text cannot be read as a number, so its row is dropped and the key reads as
    // 0, like any missing one.
    const Case cases[] = {
        {"5000000000", kMax, "\"Coins\" held 5000000000, outside the range"},
        {"-5000000000", std::numeric_limits<int32_t>::min(), "kept as -2147483648"},
        {"12.7", 12, "\"Coins\" held 12.7"},
        {"'abc'", 0, "dropped 1 of the wrong type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        {
            Log log;
            // Opened and closed at once to let the store create its own table, so the row inserted
            // below is the only thing wrong with the file.
            ASSERT_TRUE(platform::openSqliteSettingsStore(settings, log));
        }
        testkit::runSql(settings, std::string("INSERT INTO kv VALUES('Coins', ") + c.value + ");");
        Log log;
        auto store = platform::openSqliteSettingsStore(settings, log);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->getInt("Coins"), c.loads);
        const auto errs = errorLines(log);
        ASSERT_EQ(errs.size(), 1u);
        EXPECT_NE(errs[0].find(c.line), std::string::npos) << errs[0];
        // The file now holds the loaded number: the next start says nothing.
        store.reset();
        Log again;
        // For the dropped row this 0 comes from a missing key, and the silent log shows that the
        // repair is not repeated at each start.
        EXPECT_EQ(platform::openSqliteSettingsStore(settings, again)->getInt("Coins"), c.loads);
        EXPECT_TRUE(errorLines(again).empty()) << errorLines(again)[0];
    }
}

TEST_F(StoresFaults, ALinkOutOfTheDataFolderIsRefusedAndOneInsideIsFollowed) {
    // A second folder, so that the link targets really lie outside the data folder.
    testkit::TempDir elsewhere{"hospital-elsewhere"};
    const std::string outside = elsewhere.path() + "/victim";
    testkit::writeFile(outside, "not ours");
    for (const std::string& p : {settings, queue}) {
        SCOPED_TRACE(p);
        fs::create_symlink(outside, p);
        Log log;
        const bool opened = p == settings ? bool(platform::openSqliteSettingsStore(p, log))
                                          : bool(platform::SqliteAnalytics::open(p, log));
        // Refusal means no store at all, unlike a full disk, where the caller still gets one that
        // works in memory.
        EXPECT_FALSE(opened);
        ASSERT_EQ(errorLines(log).size(), 1u);
        EXPECT_NE(errorLines(log)[0].find("symbolic link to " + outside), std::string::npos)
            << errorLines(log)[0];
        // The target is not a database, so treating it as a damaged store could have moved or
        // replaced it; it has to stay as it was.
        EXPECT_EQ(testkit::readFile(outside), "not ours");
        fs::remove(p);
        // A dangling link out of the folder too: it would create the file there.
        fs::create_symlink(elsewhere.path() + "/made-there", p);
        // Asks the check directly, without opening anything. The target does not exist, so the
        // answer has to come from where the link points, not from a file found there.
        EXPECT_TRUE(platform::linkLeavesFolder(p));
        fs::remove(p);
    }
    Log log;
    ASSERT_TRUE(platform::openSqliteSettingsStore(dir + "/settings-real.db", log));
    // A relative target is resolved from the link's own folder, so this one stays inside.
    fs::create_symlink("settings-real.db", settings);
    auto store = platform::openSqliteSettingsStore(settings, log);
    ASSERT_TRUE(store && store->setInt("Coins", 5));
    EXPECT_TRUE(errorLines(log).empty());
    store.reset();
    // Read through the real name, which shows that the write followed the link and did not replace
    // it with a file.
    EXPECT_EQ(platform::openSqliteSettingsStore(dir + "/settings-real.db", log)->getInt("Coins"), 5);
}

TEST_F(StoresFaults, AJournalThatIsALinkOrAFolderIsRefusedAndTheStoreKept) {
    testkit::TempDir elsewhere{"hospital-elsewhere"};
    const std::string target = elsewhere.path() + "/target";
    struct Case {
        const char* what;
        std::function<void(const std::string& journal)> make;
    };
    // The second target is never created, so that link leads nowhere; opening a journal through it
    // could create a file outside the folder.
    const Case cases[] = {
        {"a link to a file", [&](const std::string& j) { fs::create_symlink(target, j); }},
        {"a dangling link", [&](const std::string& j) { fs::create_symlink(target + "-gone", j); }},
        {"a folder", [](const std::string& j) { fs::create_directory(j); }},
    };
    for (const std::string& p : {settings, queue}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(p + ": " + c.what);
            // The whole folder is rebuilt for each case, since the previous one leaves a link or a
            // folder behind as well as the store.
            fs::remove_all(dir);
            fs::create_directories(dir);
            // Written anew each time, so damage done in one case cannot carry over to the next.
            testkit::writeFile(target, std::string(4096, 'J'));
            {
                Log log;
                if (p == settings) {
                    auto store = platform::openSqliteSettingsStore(p, log);
                    ASSERT_TRUE(store && store->setInt("Coins", 800) && store->setInt("Teddy", 1));
                } else {
                    auto q = platform::SqliteAnalytics::open(p, log);
                    ASSERT_TRUE(q && q->customEvent("Kept", {}));
                }
            }
            // Planted only after the block above has closed the store, so that the next open is
            // the first to meet it.
            c.make(p + "-journal");
            Log log;
            if (p == settings) {
                auto store = platform::openSqliteSettingsStore(p, log);
                ASSERT_TRUE(store);
                EXPECT_EQ(store->all(), (std::map<std::string, int32_t>{{"Coins", 800}, {"Teddy", 1}}));
                EXPECT_TRUE(store->setInt("Coins", 850));  // and it plays on, saving
                store.reset();
                // A second open with the same log: together with the count below it shows that the
                // refusal is not repeated once the journal is out of the way.
                EXPECT_EQ(platform::openSqliteSettingsStore(p, log)->getInt("Coins"), 850);
            } else {
                auto q = platform::SqliteAnalytics::open(p, log);
                ASSERT_TRUE(q);
                EXPECT_TRUE(q->customEvent("After", {}));
                q->flush();
                std::vector<std::string> names;
                for (const auto& e : q->queued()) names.push_back(e.name);
                EXPECT_EQ(names, (std::vector<std::string>{"Kept", "After"}));
            }
            const auto errs = errorLines(log);
            ASSERT_EQ(errs.size(), 1u);
            EXPECT_NE(errs[0].find("refused its journal"), std::string::npos) << errs[0];
            EXPECT_EQ(errs[0].find("damaged"), std::string::npos) << errs[0];
            // Using the link as a journal would have read, overwritten or deleted this file;
            // unchanged bytes show that it was left alone.
            EXPECT_EQ(testkit::readFile(target), std::string(4096, 'J'));
            // Only the odd journal was set aside, never the store.
            EXPECT_FALSE(fs::exists(p + ".corrupt-1"));
            // symlink_status looks at the link itself. A plain exists follows it and would report
            // the dangling link as absent.
            EXPECT_TRUE(fs::exists(fs::symlink_status(p + ".corrupt-1-journal")));
        }
    }
}

TEST_F(StoresFaults, OnlyTheNewestDamagedCopiesAreKept) {
    for (const std::string& p : {settings, queue}) {
        SCOPED_TRACE(p);
        // Each round puts fresh garbage over the store that the last one repaired, so every start
        // sets one more copy aside and logs one line.
        for (int start = 1; start <= 6; ++start) {
            testkit::writeFile(p, "garbage of start " + std::to_string(start) +
                                      std::string(5000, 'G'));
            Log log;
            if (p == settings)
                ASSERT_TRUE(platform::openSqliteSettingsStore(p, log));
            else
                ASSERT_TRUE(platform::SqliteAnalytics::open(p, log));
            EXPECT_EQ(errorLines(log).size(), 1u);
        }
        const std::string name = fs::path(p).filename().string();
        // Six copies were made and three remain. Numbers go on rising and are not reused after 1
        // to 3 are removed, so the highest number is the newest copy.
        EXPECT_EQ(asides(p), (std::vector<std::string>{name + ".corrupt-4", name + ".corrupt-5",
                                                       name + ".corrupt-6"}));
        // The first 18 characters include the start number, which proves that copy 6 came from
        // start 6 and that the numbering follows the order of the damage.
        EXPECT_EQ(testkit::readFile(p + ".corrupt-6").substr(0, 18), "garbage of start 6");
    }
}

}  // namespace
