// The settings store and the analytics queue written side by side the way the game writes them
// (coins added and spent, items unlocked, events reported), killed with SIGKILL at random
// moments: nothing reported as committed is lost and both stores open cleanly every time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <random>
#include <vector>

#include "platform/analytics/local/SqliteAnalytics.h"
#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"
#include "tests/helpers/StoreFiles.h"

using namespace platform;
using Values = std::map<std::string, int32_t>;

namespace {

struct Report {
    int32_t op;     // the operation's number
    int32_t value;  // the value written, or the event's number
};

enum class Kind { AddCoins, SpendCoins, Unlock, Event };

// What operation `op` does; the same for the writer and the checker.
Kind kindOf(int32_t op) {
    const uint32_t h = uint32_t(op) * 2654435761u;
    return Kind((h >> 7) % 4);
}
std::string unlockKey(int32_t op) {
    return "Item " + std::to_string(op % 17);
}
std::string keyOf(int32_t op) {
    return kindOf(op) == Kind::Unlock ? unlockKey(op) : "Coins";
}

// Runs operations from `first` on, reporting each one through `fd` once it is committed.
[[noreturn]] void writeUntilKilled(const std::string& dir, int32_t first, int fd) {
    Log log;
    auto settings = openSqliteSettingsStore(dir + "/settings.db", log);
    auto queue = SqliteAnalytics::open(analyticsQueuePath(dir), log);
    if (!settings || !queue) _exit(2);
    for (int32_t op = first;; ++op) {
        Report r{op, 0};
        switch (kindOf(op)) {
            case Kind::AddCoins:
                r.value = settings->getInt("Coins") + 50;
                if (!settings->setInt("Coins", r.value)) _exit(3);
                break;
            case Kind::SpendCoins:
                // Never below zero, as the shop checks.
                r.value = std::max(0, settings->getInt("Coins") - 30);
                if (!settings->setInt("Coins", r.value)) _exit(3);
                break;
            case Kind::Unlock:
                r.value = op;
                if (!settings->setInt(unlockKey(op), r.value)) _exit(3);
                break;
            case Kind::Event:
                r.value = op;
                if (!queue->customEvent("Coins", {{"UnlockItems", std::to_string(op)}})) _exit(3);
                queue->flush();
                break;
        }
        if (write(fd, &r, sizeof r) != sizeof r) _exit(4);
    }
}

TEST(StoresKill, KilledWriterLosesNothingCommittedInEitherStore) {
    const testkit::TempDir tmp("hospital-kill");
    const std::string& dir = tmp.path();
    const int cycles = testkit::killCycles();
    std::mt19937 rng(20240612);
    Values committed;
    std::vector<int32_t> events;
    int32_t next = 1;
    std::size_t reported = 0;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        std::vector<Report> reports;
        // Sometimes killed before the stores are even open.
        ASSERT_NO_FATAL_FAILURE(testkit::killWriterAfter<Report>(
            [&](int fd) { writeUntilKilled(dir, next, fd); }, rng() % 30000, reports));
        for (const Report& r : reports) {
            ASSERT_EQ(r.op, next);
            if (kindOf(r.op) == Kind::Event)
                events.push_back(r.value);
            else
                committed[keyOf(r.op)] = r.value;
            ++next;
            ++reported;
        }

        Log log;
        auto settings = openSqliteSettingsStore(dir + "/settings.db", log);
        auto queue = SqliteAnalytics::open(analyticsQueuePath(dir), log);
        ASSERT_TRUE(settings);
        ASSERT_TRUE(queue);
        EXPECT_TRUE(testkit::errorLines(log).empty()) << testkit::errorLines(log)[0];
        std::vector<int32_t> got;
        for (const auto& e : queue->queued())
            got.push_back(std::stoi(e.params.at("UnlockItems").get<std::string>()));
        Values values = settings->all();

        // The operation in flight at the kill may or may not have landed; nothing else differs.
        if (kindOf(next) == Kind::Event) {
            if (got.size() == events.size() + 1 && got.back() == next) {
                events.push_back(next);
                ++next;
            }
        } else {
            Values without = values;
            Values before = committed;
            without.erase(keyOf(next));
            before.erase(keyOf(next));
            if (without == before && values.count(keyOf(next)) &&
                (!committed.count(keyOf(next)) || committed[keyOf(next)] != values[keyOf(next)])) {
                committed[keyOf(next)] = values[keyOf(next)];
                ++next;
            }
        }
        ASSERT_EQ(values, committed);
        ASSERT_EQ(got, events);
        ASSERT_GE(values["Coins"], 0);
    }
    RecordProperty("committed_operations", int(reported));
    EXPECT_GT(reported, 0u);
}

}  // namespace
