// Cost of a durable settings write, against raw SQLite upserts under other journal and sync
// settings measured in the same run (the store uses DELETE journal with synchronous=EXTRA).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/settings/SettingsStore.h"

namespace fs = std::filesystem;

namespace {

std::string tempDir() {
    // mkdtemp replaces the six X's inside tmpl itself, so the string then holds the path of the
    // directory it created.
    std::string tmpl = (fs::temp_directory_path() / "hospital-bench-XXXXXX").string();
    return mkdtemp(tmpl.data()) ? tmpl : std::string("/tmp");
}

void BM_StoreSetInt(benchmark::State& state) {
    const std::string dir = tempDir();
    platform::Log log;
    auto store = platform::openSqliteSettingsStore(dir + "/settings.db", log);
    int32_t v = 0;
    // The value rises by one per iteration, so each write changes what the key holds.
    for (auto _ : state) benchmark::DoNotOptimize(store->setInt("Coins", ++v));
    state.SetItemsProcessed(state.iterations());
    store.reset();
    fs::remove_all(dir);
}
// Time spent waiting for the disk is not CPU time, so the wall clock is what counts here.
BENCHMARK(BM_StoreSetInt)->UseRealTime();

void BM_StoreGetInt(benchmark::State& state) {
    const std::string dir = tempDir();
    platform::Log log;
    auto store = platform::openSqliteSettingsStore(dir + "/settings.db", log);
    // The 100 keys are written before timing starts; the loop then reads only "Item 57", which
    // holds 57.
    for (int i = 0; i < 100; ++i) store->setInt("Item " + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt("Item 57"));
    store.reset();
    fs::remove_all(dir);
}
BENCHMARK(BM_StoreGetInt);

// Raw upserts: 0 = DELETE/FULL, 1 = DELETE/EXTRA, 2 = WAL/FULL, 3 = WAL/NORMAL (not durable).
void BM_RawUpsert(benchmark::State& state) {
    // Indexed by the benchmark argument, so the order must match the DenseRange at the
    // registration.
    static const char* modes[] = {
        "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;",
        "PRAGMA journal_mode=DELETE; PRAGMA synchronous=EXTRA;",
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;",
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;",
    };
    const std::string dir = tempDir();
    sqlite3* db = nullptr;
    sqlite3_open((dir + "/raw.db").c_str(), &db);
    sqlite3_exec(db, modes[state.range(0)], nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL)", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    // Prepared once, so parsing stays out of the timing. The first pass inserts the row with 1;
    // the second meets the same key and updates it to 2.
    sqlite3_prepare_v2(db,
                       "INSERT INTO kv VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET "
                       "value = excluded.value",
                       -1, &s, nullptr);
    int v = 0;
    for (auto _ : state) {
        sqlite3_bind_text(s, 1, "Coins", -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 2, ++v);
        // With no open transaction, each step commits by itself, so the journal and sync work
        // falls inside the timed loop.
        benchmark::DoNotOptimize(sqlite3_step(s));
        // A stepped statement must be reset before the next pass can bind to it.
        sqlite3_reset(s);
    }
    state.SetItemsProcessed(state.iterations());
    // Finalized first, because sqlite3_close refuses with SQLITE_BUSY while a statement remains.
    sqlite3_finalize(s);
    sqlite3_close(db);
    fs::remove_all(dir);
}
BENCHMARK(BM_RawUpsert)->DenseRange(0, 3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
