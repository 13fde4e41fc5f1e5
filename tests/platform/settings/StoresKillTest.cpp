// The settings store and the analytics queue written side by side the way the game writes them
// (coins added, items bought with them in one transaction, events reported), killed with
// SIGKILL at random moments: nothing reported as committed is lost, a purchase is never half
// there (the coins spent equal the prices of the unlocked items), and both stores open cleanly
// every time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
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

constexpr int32_t kGain = 50;
constexpr int kItems = 4000;

struct Report {
    int32_t op;  // the operation's number, sent once it is committed
};

enum class Kind { AddCoins, Purchase, Event };

// What operation `op` does; the same for the writer and the checker.
Kind kindOf(int32_t op) {
    const uint32_t h = uint32_t(op) * 2654435761u;
    return Kind((h >> 7) % 3);
}
int itemOf(int32_t op) {
    return int((uint32_t(op) * 40503u >> 3) % kItems);
}
std::string itemKey(int item) {
    return "Item " + std::to_string(item);
}
int32_t priceOf(int item) {
    return 10 * (1 + item % 7);
}

// What a settings operation does to the values it starts from: the writer runs it on the store
// (a purchase as one transaction), the checker on what it knows was committed.
void apply(int32_t op, Values& v, SettingsStore* store = nullptr) {
    const int32_t coins = v.count("Coins") ? v["Coins"] : 0;
    if (kindOf(op) == Kind::AddCoins) {
        v["Coins"] = coins + kGain;
        if (store && !store->setInt("Coins", coins + kGain)) _exit(3);
        return;
    }
    const int item = itemOf(op);
    const int32_t price = priceOf(item);
    if (coins < price || v.count(itemKey(item))) return;  // the shop's checks
    v["Coins"] = coins - price;
    v[itemKey(item)] = 1;
    if (!store) return;
    SettingsTransaction purchase(*store);
    store->setInt("Coins", coins - price);
    store->setInt(itemKey(item), 1);
    if (!purchase.commit()) _exit(3);
}

// Runs operations from `first` on, reporting each one through `fd` once it is committed.
[[noreturn]] void writeUntilKilled(const std::string& dir, int32_t first, int fd) {
    Log log;
    auto settings = openSqliteSettingsStore(dir + "/settings.db", log);
    auto queue = SqliteAnalytics::open(analyticsQueuePath(dir), log);
    if (!settings || !queue) _exit(2);
    Values v = settings->all();
    for (int32_t op = first;; ++op) {
        if (kindOf(op) == Kind::Event) {
            if (!queue->customEvent("Coins", {{"UnlockItems", std::to_string(op)}})) _exit(3);
            queue->flush();
        } else {
            apply(op, v, settings.get());
        }
        const Report r{op};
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
    int32_t next = 1, earned = 0;
    std::size_t reported = 0, purchases = 0;
    const auto commit = [&](int32_t op) {
        const Values before = committed;
        apply(op, committed);
        if (kindOf(op) == Kind::AddCoins) earned += kGain;
        if (kindOf(op) == Kind::Purchase && committed != before) ++purchases;
    };
    const testkit::TempDir scratch("hospital-kill-scratch");
    const unsigned range = testkit::killDelayRange<Report>(
        [&](int fd) { writeUntilKilled(scratch.path(), 1, fd); }, 30000);
    for (int cycle = 0; cycle < cycles; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        std::vector<Report> reports;
        // Sometimes killed before the stores are even open.
        ASSERT_NO_FATAL_FAILURE(testkit::killWriterAfter<Report>(
            [&](int fd) { writeUntilKilled(dir, next, fd); },
            rng() % range, reports));
        for (const Report& r : reports) {
            ASSERT_EQ(r.op, next);
            if (kindOf(r.op) == Kind::Event)
                events.push_back(r.op);
            else
                commit(r.op);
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
        const Values values = settings->all();

        // The operation in flight at the kill may or may not have landed, whole; nothing else
        // differs.
        if (kindOf(next) == Kind::Event) {
            if (got.size() == events.size() + 1 && got.back() == next) {
                events.push_back(next);
                ++next;
            }
        } else {
            Values landed = committed;
            apply(next, landed);
            if (landed != committed && values == landed) {
                commit(next);
                ++next;
            }
        }
        ASSERT_EQ(values, committed);
        ASSERT_EQ(got, events);
        // The coins spent equal the prices of the unlocked items.
        int32_t prices = 0;
        for (const auto& [key, value] : values)
            if (key.rfind("Item ", 0) == 0) prices += priceOf(std::stoi(key.substr(5))) * value;
        const int32_t coins = values.count("Coins") ? values.at("Coins") : 0;
        ASSERT_EQ(earned - coins, prices);
        ASSERT_GE(coins, 0);
    }
    RecordProperty("committed_operations", int(reported));
    RecordProperty("purchases", int(purchases));
    std::cout << "[ kills     ] " << cycles << " cycles, " << reported
              << " operations committed, " << purchases << " of them purchases\n";
    EXPECT_GT(reported, 0u);
}

}  // namespace
