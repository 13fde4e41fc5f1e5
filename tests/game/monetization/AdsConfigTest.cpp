// The advert settings file: defaults, overrides and a clear error for each kind of bad input.
#include <gtest/gtest.h>

#include "game/monetization/AdsConfig.h"

using namespace game;

namespace {

// Compares the shipped JSON with a default-constructed AdsConfig, so an id changed in only one of
// the two places fails here.
TEST(AdsConfigTest, ShippedFileMatchesTheBuiltInTestUnits) {
    const AdsConfigResult r =
        readAdsConfigFile(std::string(HOSPITAL_SOURCE_DIR) + "/assets/config/ads.json");
    // Stops the test before the dereferences below when there is no config, and prints the
    // reader's reason.
    ASSERT_TRUE(r.config) << r.error;
    const AdsConfig builtIn;
    EXPECT_EQ(r.config->bannerId, builtIn.bannerId);
    EXPECT_EQ(r.config->rewardedVideoId, builtIn.rewardedVideoId);
    EXPECT_EQ(r.config->interstitialIdsP1, builtIn.interstitialIdsP1);
    EXPECT_FALSE(r.config->packageName.empty());
    // The space in the id must come out as %20 while the dot stays. The expected text starts from
    // the built-in link, so the file's link has to equal it too.
    EXPECT_EQ(storeDetailsUrl(*r.config, "a.b c"), builtIn.storeDetailsLink + "?id=a.b%20c");
}

TEST(AdsConfigTest, BadInputNamesTheKey) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "expected an object"},
        {R"({"bannerID": "x"})", "unknown key 'bannerID'"},
        {R"({"audience": "kids"})", "'audience' must be \"families\" or \"general\""},
        {R"({"audience": 1})", "'audience' must be \"families\" or \"general\""},
        {R"({"bannerId": 3})", "'bannerId' must be a text"},
        {R"({"interstitialIdsP2": "x"})", "'interstitialIdsP2' must be a list"},
        {R"({"interstitialIdsP3": ["a", ""]})", "'interstitialIdsP3[1]' must not be empty"},
        {R"({"storeDetailsLink": "http://x/details"})", "must be an https address"},
        {R"({"storeDetailsLink": "https://x/details?id=evil"})", "must be an https address"},
    };
    // Deep or long values: one short line, never the whole value (dumping it overflowed the
    // stack at start-up).
    const std::string deep = R"({"bannerId": )" + std::string(100000, '[') +
                             std::string(100000, ']') + "}";
    const std::string longText = R"({"audience": ")" + std::string(100000, 'k') + R"("})";
    // Stays within the depth limit, so the complaint comes from the key's own check: the outer
    // bracket is the list, and its element 0 is another list instead of a text.
    const std::string deepIds = R"({"interstitialIdsP1": [[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]})";
    const std::pair<std::string, const char*> large[] = {
        {deep, "nested more than 16 levels deep"},
        {longText, "'audience' must be"},
        {deepIds, "'interstitialIdsP1[0]' must be a text"},
    };
    for (const auto& [text, message] : large) {
        const AdsConfigResult r = parseAdsConfig(text, "ads.json");
        EXPECT_FALSE(r.config);
        // Messages are matched as substrings, and a failure prints at most 200 characters of the
        // error.
        EXPECT_NE(r.error.find(message), std::string::npos) << r.error.substr(0, 200);
        // An error quoting one of the 100000-character values would break this bound.
        EXPECT_LT(r.error.size(), 300u);
    }
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        const AdsConfigResult r = parseAdsConfig(text, "ads.json");
        EXPECT_FALSE(r.config);
        EXPECT_NE(r.error.find("ads.json: "), std::string::npos);
        EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
    }
    // A key left out keeps its default and is no error.
    const AdsConfigResult partial = parseAdsConfig(R"({"packageName": "com.x"})", "ads.json");
    ASSERT_TRUE(partial.config);
    EXPECT_EQ(partial.config->bannerId, AdsConfig{}.bannerId);
    // A file that cannot be read gives no config, not the defaults.
    EXPECT_FALSE(readAdsConfigFile("/nonexistent/ads.json").config);
}

}  // namespace
