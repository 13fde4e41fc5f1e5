/*
 * Runs the SQLite settings store against real files in temporary folders and checks what its
 * getters return, what it logs and what is on disk afterwards. Most tests share one pattern: build
 * a file, open it, compare all() and the error lines with a map kept by the test, then close and
 * open again so that the values come from the file. The damage test feeds a table of broken files
 * through one loop, and the kill test stops a writer process again and again over the same file.
 * The data folder test stands apart: it changes environment variables and puts them back.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <random>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/helpers/StoreFiles.h"

namespace fs = std::filesystem;
using platform::Log;
using Values = std::map<std::string, int32_t>;

namespace {

using testkit::errorLines;
using testkit::readFile;
using testkit::runSql;
using testkit::writeFile;

class SettingsStoreFile : public ::testing::Test {
  protected:
    testkit::TempDir tmp{"hospital-settings"};

    // A store of `n` values written the way the game writes them (one commit per value would be
    // slow; the file layout is the same).
    Values makeStore(const std::string& p, int n) {
        // Values run from negative to positive, so both signs are stored: Item 0 is -5000, Item
        // 135 is -5 and Item 136 is 32. The returned map is what a store opened on this file has
        // to read back.
        Values v;
        std::string s = "BEGIN; CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
        for (int i = 0; i < n; ++i) {
            std::string key = "Item " + std::to_string(i);
            v[key] = i * 37 - 5000;
            s += "INSERT INTO kv VALUES('" + key + "'," + std::to_string(v[key]) + ");";
        }
        runSql(p, s + "COMMIT;");
        return v;
    }

    // Initialised after `tmp`, which is declared above: members are built in declaration order,
    // and both strings come from the folder it made.
    const std::string dir = tmp.path(), path = dir + "/settings.db";
};

TEST_F(SettingsStoreFile, ReadsWritesDeletesAndKeepsKeysVerbatim) {
    // Keys that would break SQL put together from text, beside the two ends of the 32-bit range.
    // The explicit length 10 keeps the whole key with the zero byte; without it the string would
    // end at "nul".
    const Values tricky = {{"", 1},
                           {"Coins", std::numeric_limits<int32_t>::max()},
                           {"it's", std::numeric_limits<int32_t>::min()},
                           {"a;b", 3},
                           {"x'); DROP TABLE kv; --", 4},
                           {"\"quoted\"", 5},
                           {std::string("nul\0inside", 10), 6},
                           {"Bébé 🍼", 7}};
    Log log;
    {
        // Neither `a` nor `a/b` exists yet, so opening has to create the parent folders as well as
        // the file.
        auto store = platform::openSqliteSettingsStore(dir + "/a/b/settings.db", log);
        ASSERT_TRUE(store);
        // A missing key reads as 0, the same as a stored 0; only hasKey tells the two apart.
        EXPECT_EQ(store->getInt("missing"), 0);
        EXPECT_FALSE(store->hasKey("missing"));
        for (const auto& [k, v] : tricky) EXPECT_TRUE(store->setInt(k, v));
        EXPECT_TRUE(store->setInt("gone", 9));
        EXPECT_TRUE(store->deleteKey("gone"));
        // Deleting a key that was never there counts as success, so callers need not check first.
        EXPECT_TRUE(store->deleteKey("never there"));
        EXPECT_TRUE(store->setInt("a;b", -3));
    }
    // The first store was closed at the end of the block above, so this one can only know what
    // reached the file.
    auto store = platform::openSqliteSettingsStore(dir + "/a/b/settings.db", log);
    ASSERT_TRUE(store);
    Values expected = tricky;
    expected["a;b"] = -3;
    EXPECT_EQ(store->all(), expected);
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_EQ(store->getInt("gone"), 0);
    EXPECT_TRUE(errorLines(log).empty());
}

TEST_F(SettingsStoreFile, FailedWriteIsReportedAndLeavesTheValue) {
    Log log;
    auto store = platform::openSqliteSettingsStore(path, log);
    ASSERT_TRUE(store && store->setInt("Coins", 50));
    // A second connection holding the exclusive lock makes the store's writes fail while the file
    // itself stays healthy.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_FALSE(store->setInt("Coins", 100));
    EXPECT_FALSE(store->deleteKey("Coins"));
    // A write refused by a lock leaves the old value in memory too, and the refused delete does
    // not hide the key. Each of the two failed calls logs its own line.
    EXPECT_EQ(store->getInt("Coins"), 50);
    EXPECT_EQ(errorLines(log).size(), 2u);

    // Ending the other transaction releases the lock; the same store object must then write again
    // without being reopened.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->setInt("Coins", 100));
    store.reset();
    EXPECT_EQ(platform::openSqliteSettingsStore(path, log)->getInt("Coins"), 100);
}

TEST(SettingsDataDir, FollowsOverrideThenXdgThenHome) {
    // Copies the value into a string, because a later setenv may invalidate the pointer from
    // getenv. An unset variable becomes nullopt, which keeps it distinct from one set to empty
    // text.
    auto saved = [](const char* n) {
        const char* v = std::getenv(n);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    // The order matters: the loop below refers to these by index, 0 for the override, 1 for XDG
    // and 2 for the home folder.
    const char* names[] = {"HOSPITAL_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::optional<std::string> old[3];
    for (int i = 0; i < 3; ++i) old[i] = saved(names[i]);
    std::string base = (fs::temp_directory_path() / "hospital-datadir-test").string();
    fs::remove_all(base);

    // A null pointer means the variable is unset. The override is taken as it is, an XDG path gets
    // `/hospital` appended, and a relative XDG path is ignored in favour of the home folder, just
    // as an unset one is.
    struct Case {
        const char* override_;
        const char* xdg;
        std::string expected;
    } cases[] = {
        {"/tmp/hospital-datadir-test/over", "/tmp/hospital-datadir-test/xdg", base + "/over"},
        {nullptr, "/tmp/hospital-datadir-test/xdg", base + "/xdg/hospital"},
        {nullptr, "relative/xdg", base + "/home/.local/share/hospital"},
        {nullptr, nullptr, base + "/home/.local/share/hospital"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        c.override_ ? setenv(names[0], c.override_, 1) : unsetenv(names[0]);
        c.xdg ? setenv(names[1], c.xdg, 1) : unsetenv(names[1]);
        setenv(names[2], (base + "/home").c_str(), 1);
        EXPECT_EQ(platform::defaultDataDir(), c.expected);
        // defaultDataDir also creates the folder it returns: the tree was removed before the loop,
        // so nothing else could have made it.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
    // The environment belongs to the whole test process, so later tests would see these values if
    // they were not restored; a variable that was unset is unset again.
    for (int i = 0; i < 3; ++i) old[i] ? setenv(names[i], old[i]->c_str(), 1) : unsetenv(names[i]);
    fs::remove_all(base);
}

// --- damaged files ---------------------------------------------------------------------------

// Leaves `p` and `p`-journal as a crash in the middle of a large write would: pages of the
// unfinished transaction already in the file, their originals in a hot journal.
void crashMidTransaction(const std::string& p, const std::string& imageDir) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
    // The tiny page cache forces SQLite to write changed pages into the file before any commit.
    // With a larger cache they could stay in memory, and the copied file would show no trace of
    // the unfinished update.
    sqlite3_exec(db,
                 "PRAGMA journal_mode=DELETE; PRAGMA cache_size=2; BEGIN;"
                 "UPDATE kv SET value = value + 1000000;",
                 nullptr, nullptr, nullptr);
    ASSERT_EQ(readFile(p + "-journal").substr(0, 4), "\xd9\xd5\x05\xf9") << "no hot journal";
    // Both copies must be taken while the transaction is open: the ROLLBACK below puts the
    // original pages back and removes the journal.
    fs::copy_file(p, imageDir + "/db", fs::copy_options::overwrite_existing);
    fs::copy_file(p + "-journal", imageDir + "/journal", fs::copy_options::overwrite_existing);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST_F(SettingsStoreFile, DamagedFilesAreMovedAsideKeepingWhatCanBeKept) {
    const std::string refPath = dir + "/reference.db";
    const Values ref = makeStore(refPath, 3000);
    const std::string refBytes = readFile(refPath);
    // The truncation cases need several pages to cut between; with a smaller file, cutting after
    // page 1 and cutting at half could come to the same thing.
    ASSERT_GT(refBytes.size(), 4u * 4096);
    fs::create_directory(dir + "/image");
    crashMidTransaction(refPath, dir + "/image");

    // All means exactly `expected`, Some means at least one value but fewer than `expected`, None
    // means an empty store. Any leaves the contents open, and with it a false `logged` allows
    // either silence or one error line.
    enum class Keeps { All, Some, None, Any };
    struct Case {
        const char* name;
        std::function<void(Values& expected)> damage;  // writes path; may narrow `expected`
        bool logged;                                   // one error line, the original moved aside
        Keeps keeps;
        const char* mentions = nullptr;  // what the error line must say besides
    };
    // `n` is captured by value because the returned function runs after this call has ended; the
    // reference capture covers only locals of the test body, which live long enough.
    auto truncated = [&](std::size_t n) {
        return [&, n](Values&) { writeFile(path, refBytes.substr(0, n)); };
    };
    auto flipped = [&](unsigned seed, int count) {
        return [&, seed, count](Values&) {
            std::string b = refBytes;
            std::mt19937 rng(seed);
            // The XOR operand lies between 1 and 255, never 0, so each step really changes a byte.
            // The fixed seed gives the same positions on every run, though two steps may hit the
            // same byte.
            for (int i = 0; i < count; ++i) b[rng() % b.size()] ^= char(1 + rng() % 255);
            writeFile(path, b);
        };
    };
    const Case cases[] = {
        {"empty file", truncated(0), true, Keeps::None},
        {"truncated in the header", truncated(60), true, Keeps::None},
        {"truncated after page 1", truncated(4096), true, Keeps::None},
        {"truncated at half", truncated(refBytes.size() / 2), true, Keeps::Some},
        {"truncated inside the last page", truncated(refBytes.size() - 1000), true, Keeps::Some},
        {"garbage", [&](Values&) { writeFile(path, std::string(9000, 'G')); }, true, Keeps::None},
        {"wrong value types",
         [&](Values& expected) {
             writeFile(path, refBytes);
             // Five rows go in and two survive: 1.5 becomes 1 and 1099511627776 becomes the 32-bit
             // maximum. The text value, the blob value and the row whose key is a blob are the
             // three that the error line counts.
             runSql(path,
                    "INSERT INTO kv VALUES('text', 'abc'), ('real', 1.5), ('blob', x'00'),"
                    "('big', 1099511627776), (x'6b6579', 5);");
             // Numbers are readable, clamped into a 32-bit integer; the rest is dropped.
             expected["real"] = 1;
             expected["big"] = std::numeric_limits<int32_t>::max();
         },
         true, Keeps::All, "dropped 3 of the wrong type"},
        {"kv without its constraints",
         [&](Values& expected) {
             // The loop has cleared `path`, so this builds a new file whose only row is fine but
             // whose table lacks the primary key and NOT NULL. `expected` is replaced outright,
             // since none of the reference items are in it.
             runSql(path, "CREATE TABLE kv(key, value); INSERT INTO kv VALUES('Coins', 70);");
             expected = {{"Coins", 70}};
         },
         true, Keeps::All},
        {"an extra trigger",
         [&](Values&) {
             // All rows are intact here; only the schema has something extra, a trigger that would
             // run on later updates. That alone is reason to rebuild the store, with every value
             // kept.
             writeFile(path, refBytes);
             runSql(path,
                    "CREATE TABLE log(x); CREATE TRIGGER t AFTER UPDATE ON kv BEGIN "
                    "INSERT INTO log VALUES(1); END;");
         },
         true, Keeps::All},
        {"hot journal of an interrupted write",
         [&](Values&) {
             // Opening has to roll the half-written pages back from the journal, so the untouched
             // reference values are expected. That is ordinary SQLite recovery, hence no error
             // line.
             fs::copy_file(dir + "/image/db", path);
             fs::copy_file(dir + "/image/journal", path + "-journal");
         },
         false, Keeps::All},
        {"stale journal older than the last commits",
         [&](Values& expected) {
             // Playing back this older journal could undo the two commits, returning Item 1 from 1
             // to -4963. The store must set the journal aside and keep the newer values.
             writeFile(path, refBytes);
             runSql(path, "UPDATE kv SET value = 1 WHERE key = 'Item 1';");
             runSql(path, "UPDATE kv SET value = 2 WHERE key = 'Item 2';");
             expected["Item 1"] = 1;
             expected["Item 2"] = 2;
             fs::copy_file(dir + "/image/journal", path + "-journal");
         },
         true, Keeps::All, ".corrupt-1-journal; all 3000 values kept"},
        {"garbage journal",
         [&](Values&) {
             writeFile(path, refBytes);
             writeFile(path + "-journal", std::string(5000, 'J'));
         },
         false, Keeps::All},
        {"one byte flipped", flipped(1, 1), false, Keeps::Any},
        {"eight bytes flipped", flipped(2, 8), false, Keeps::Any},
        {"sixty-four bytes flipped", flipped(3, 64), false, Keeps::Any},
        {"flips in the header",
         [&](Values&) {
             std::string b = refBytes;
             // Touches 12 bytes, at offsets 16, 23 and so on up to 93. The first 16 bytes, which
             // identify a SQLite file, stay intact, so the damage lies in the header fields behind
             // them.
             for (int i = 16; i < 100; i += 7) b[i] ^= 0x5a;
             writeFile(path, b);
         },
         true, Keeps::Any},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the store, its journal and the copies set aside by the previous case, so
        // numbering starts at `.corrupt-1` again. The reference file and the image folder have
        // other names and stay.
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("settings.db", 0) == 0) fs::remove(e.path());
        Values expected = ref;
        c.damage(expected);
        // Read before opening, because opening may move this file away and put a new one in its
        // place.
        const std::string damaged = readFile(path);
        const bool hadJournal = fs::exists(path + "-journal");

        Log log;
        auto store = platform::openSqliteSettingsStore(path, log);
        ASSERT_TRUE(store);
        const auto errs = errorLines(log);
        const bool flips = c.keeps == Keeps::Any;
        if (c.logged || (flips && !errs.empty())) {
            ASSERT_EQ(errs.size(), 1u);
            EXPECT_NE(errs[0].find(".corrupt-1"), std::string::npos) << errs[0];
            EXPECT_NE(errs[0].find(std::to_string(store->all().size()) + " values"),
                      std::string::npos)
                << errs[0];
            // Compared only when there was no journal, as opening a database beside one can itself
            // change the file.
            if (!hadJournal) {
                EXPECT_EQ(readFile(path + ".corrupt-1"), damaged);
            }
        } else {
            EXPECT_TRUE(errs.empty()) << errs[0];
        }

        const Values got = store->all();
        if (!flips) {
            // A key that was not expected is compared with its own value minus one, which cannot
            // match, so an invented key fails and is named in the message.
            for (const auto& [k, v] : got)
                EXPECT_EQ(expected.count(k) ? expected.at(k) : v - 1, v) << k;
        }
        switch (c.keeps) {
            case Keeps::All:
                EXPECT_EQ(got, expected);
                break;
            case Keeps::Some:
                EXPECT_GT(got.size(), 0u);
                EXPECT_LT(got.size(), expected.size());
                break;
            case Keeps::None:
                EXPECT_TRUE(got.empty());
                break;
            case Keeps::Any:
                break;
        }
        if (c.mentions) {
            ASSERT_FALSE(errs.empty());
            EXPECT_NE(errs[0].find(c.mentions), std::string::npos) << errs[0];
        }

        // The store that was started is sound: it takes writes and reopens without complaint.
        ASSERT_TRUE(store->setInt("after", 1));
        store.reset();
        Log again;
        store = platform::openSqliteSettingsStore(path, again);
        ASSERT_TRUE(store);
        EXPECT_TRUE(errorLines(again).empty());
        // Built from `got` rather than `expected`, so it also covers the flip cases: whatever was
        // salvaged at the first start must still be there at the second.
        Values withAfter = got;
        withAfter["after"] = 1;
        EXPECT_EQ(store->all(), withAfter);
    }
}

// --- kills ------------------------------------------------------------------------------------

std::string killKey(int32_t i) {
    // Few keys for many numbers, so values are overwritten all the time: 8 and 31 both go to "Item
    // 8", and each multiple of 7 goes to the key with quotes.
    return i % 7 == 0 ? "it's; \"odd\"" : "Item " + std::to_string(i % 23);
}

// Writes increasing values from `first` on, reporting each one through `fd` once committed.
[[noreturn]] void writeUntilKilled(const std::string& path, int32_t first, int fd) {
    Log log;
    auto store = platform::openSqliteSettingsStore(path, log);
    // _exit ends the process at once, without destructors or exit handlers; the codes 2, 3 and 4
    // tell which step failed.
    if (!store) _exit(2);
    for (int32_t i = first;; ++i) {
        if (!store->setInt(killKey(i), i)) _exit(3);
        // Sent only after setInt has succeeded, so a number that was read proves a commit. A kill
        // between the two leaves at most one committed value unreported.
        if (write(fd, &i, sizeof i) != sizeof i) _exit(4);
    }
}

TEST_F(SettingsStoreFile, KilledWriterNeverLosesACommittedValue) {
    const int cycles = testkit::killCycles();
    std::mt19937 rng(20240611);
    Values committed;
    int32_t next = 1;
    std::size_t totalWrites = 0;
    const testkit::TempDir scratch("hospital-kill-scratch");
    // Uses a scratch folder, so these writes never reach the store under test, whose first value
    // must be 1.
    const unsigned range = testkit::killDelayRange<int32_t>(
        [&](int fd) { writeUntilKilled(scratch.path() + "/settings.db", 1, fd); }, 40000);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        std::vector<int32_t> written;
        // Sometimes killed before the store is even open.
        ASSERT_NO_FATAL_FAILURE(testkit::killWriterAfter<int32_t>(
            [&](int fd) { writeUntilKilled(path, next, fd); }, rng() % range, written));
        // Replays the reports in order, so the last value for a shared key wins. If nothing was
        // reported, `next` stays put and the following cycle starts from the same number.
        for (int32_t v : written) {
            committed[killKey(v)] = v;
            next = v + 1;
            ++totalWrites;
        }

        Log log;
        auto store = platform::openSqliteSettingsStore(path, log);
        ASSERT_TRUE(store);
        EXPECT_TRUE(errorLines(log).empty()) << errorLines(log)[0];
        // The write in flight at the kill may or may not have landed; nothing else may differ.
        Values got = store->all();
        // If 41 was the last number reported, 42 may be in the file as well. Each number is
        // written as its own value, so finding 42 under its key proves it landed; it is then
        // adopted, or the comparison below would fail.
        if (got.count(killKey(next)) && got[killKey(next)] == next) {
            committed[killKey(next)] = next;
            ++next;
        }
        ASSERT_EQ(got, committed);
    }
    RecordProperty("committed_writes", int(totalWrites));
    // Without this the test could pass with every writer killed before its first commit.
    EXPECT_GT(totalWrites, 0u);
}

}  // namespace
