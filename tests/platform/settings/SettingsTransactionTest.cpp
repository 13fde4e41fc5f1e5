// Transactions on the settings store, on both backends: several values land together or not at
// all, nested levels join the outer one, and on the file a busy or full disk behaves as a single
// write does.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/helpers/FaultVfs.h"
#include "tests/helpers/StoreFiles.h"

using platform::Log;
using platform::SettingsStore;
using platform::SettingsTransaction;
using Values = std::map<std::string, int32_t>;
using testkit::errorLines;

namespace {

const Values kBefore = {{"Coins", 500}, {"Old", 1}};

class SettingsTransactions : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        store = open();
        ASSERT_TRUE(store);
        for (const auto& [k, v] : kBefore) ASSERT_TRUE(store->setInt(k, v));
    }
    bool onFile() const { return GetParam(); }
    std::unique_ptr<SettingsStore> open() {
        return onFile() ? platform::openSqliteSettingsStore(path, log)
                        : platform::makeMemorySettingsStore();
    }
    // What the store holds after it is closed and opened again (the memory store: as it is).
    Values reopened() {
        if (!onFile()) return store->all();
        store.reset();
        store = open();
        return store->all();
    }
    // A purchase: the coins paid, the item unlocked and an old key deleted.
    static void purchase(SettingsStore& s) {
        s.setInt("Coins", 400);
        s.setInt("Drum", 1);
        s.deleteKey("Old");
    }

    testkit::TempDir tmp{"hospital-transaction"};
    const std::string path = tmp.path() + "/settings.db";
    Log log;
    std::unique_ptr<SettingsStore> store;
};

const Values kBought = {{"Coins", 400}, {"Drum", 1}};

TEST_P(SettingsTransactions, WritesAreSeenAtOnceAndLandTogetherOrNotAtAll) {
    struct Case {
        const char* what;
        std::function<bool(SettingsStore&)> run;  // returns what the outermost commit said
        bool committed;
    };
    const Case cases[] = {
        {"committed",
         [](SettingsStore& s) {
             SettingsTransaction t(s);
             purchase(s);
             EXPECT_EQ(s.all(), kBought);  // read back before the commit
             return t.commit();
         },
         true},
        {"left without a commit",
         [](SettingsStore& s) {
             SettingsTransaction t(s);
             purchase(s);
             return false;
         },
         false},
        {"inner levels committed",
         [](SettingsStore& s) {
             SettingsTransaction outer(s);
             {
                 SettingsTransaction inner(s);
                 s.setInt("Coins", 400);
                 EXPECT_TRUE(inner.commit());
             }
             SettingsTransaction inner(s);
             s.setInt("Drum", 1);
             s.deleteKey("Old");
             EXPECT_TRUE(inner.commit());
             return outer.commit();
         },
         true},
        {"an inner level rolled back",
         [](SettingsStore& s) {
             SettingsTransaction outer(s);
             s.setInt("Coins", 400);
             {
                 SettingsTransaction inner(s);
                 s.setInt("Drum", 1);
                 s.deleteKey("Old");
                 inner.rollback();
             }
             EXPECT_EQ(s.getInt("Drum"), 1);  // doomed, but put back only at the outer end
             return outer.commit();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        EXPECT_EQ(c.run(*store), c.committed);
        EXPECT_EQ(store->all(), c.committed ? kBought : kBefore);
        EXPECT_EQ(reopened(), c.committed ? kBought : kBefore);
        // The store is usable afterwards: the next single write lands on its own.
        EXPECT_TRUE(store->setInt("After", 1));
        EXPECT_EQ(reopened().count("After"), 1u);
        store.reset();
        std::filesystem::remove(path);
    }
    EXPECT_TRUE(errorLines(log).empty());
    SetUp();
    // Ending a level that was never begun does nothing.
    store->rollback();
    EXPECT_TRUE(store->commit());
    EXPECT_EQ(store->all(), kBefore);
}

INSTANTIATE_TEST_SUITE_P(Backends, SettingsTransactions, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Sqlite" : "Memory"; });

class SettingsTransactionFile : public SettingsTransactions {};

TEST_P(SettingsTransactionFile, ABusyFileRefusesTheWholeTransactionWithOneLine) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    SettingsTransaction t(*store);
    purchase(*store);
    EXPECT_FALSE(t.commit());
    EXPECT_EQ(store->all(), kBefore);
    ASSERT_EQ(errorLines(log).size(), 1u);
    EXPECT_NE(errorLines(log)[0].find("\"Coins\", \"Drum\", \"Old\""), std::string::npos)
        << errorLines(log)[0];
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(reopened(), kBefore);
}

TEST_P(SettingsTransactionFile, AFullDiskKeepsTheTransactionForTheRunAndSavesItWhole) {
    testkit::FaultVfs vfs;
    store = open();  // under the fault's file system
    vfs.set(testkit::FaultVfs::Fault::DiskFull);
    {
        SettingsTransaction t(*store);
        purchase(*store);
        EXPECT_FALSE(t.commit());
    }
    EXPECT_EQ(store->all(), kBought);  // the run keeps what it bought
    ASSERT_EQ(errorLines(log).size(), 1u);
    EXPECT_NE(errorLines(log)[0].find("progress cannot be saved"), std::string::npos);
    vfs.set(testkit::FaultVfs::Fault::None);
    // The next commit that works carries the waiting values with its own.
    EXPECT_TRUE(store->setInt("GiveRate", 1));
    Values expected = kBought;
    expected["GiveRate"] = 1;
    EXPECT_EQ(reopened(), expected);
    store.reset();
}

INSTANTIATE_TEST_SUITE_P(Sqlite, SettingsTransactionFile, ::testing::Values(true));

}  // namespace
