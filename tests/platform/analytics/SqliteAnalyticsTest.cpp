// The local analytics queue: durable across reopening, texts kept exactly, bad files set aside.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/analytics/local/SqliteAnalytics.h"
#include "platform/core/Log.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SqliteAnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("hospital-analytics-" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        path = analyticsQueuePath(dir.string());
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
    std::string path;
    Log log;
};

TEST_F(SqliteAnalyticsTest, FlushedEventsSurviveReopeningExactly) {
    const std::vector<std::pair<std::string, AnalyticsParams>> sent = {
        {"MiniGame", {{"GameCompleted", "Mini Game Bowl Completed "}}},
        {"Coins", {{"UnlockItems", "  Robert'); DROP TABLE analytics_queue;--"}}},
        {"GamePlay", {{"SceneStart", ""}}},
    };
    {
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
    std::ofstream(path) << "this is not a database, just some text long enough to be read";
    std::ostringstream out, err;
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

TEST_F(SqliteAnalyticsTest, MissingQueuePrintsNothing) {
    std::ostringstream out, err;
    EXPECT_EQ(printAnalyticsQueue(path, out, err), 0);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
