/*
 * Checks that settings written out as JSON restore exactly, and that refused text leaves a store
 * as it was. Both tests build memory stores from plain maps and compare the whole contents
 * afterwards, so a leftover key fails as surely as a wrong value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/settings/SettingsCopy.h"
#include "platform/settings/SettingsStore.h"

namespace {

using Values = std::map<std::string, int32_t>;

std::unique_ptr<platform::SettingsStore> storeOf(const Values& values) {
    auto store = platform::makeMemorySettingsStore();
    for (const auto& [k, v] : values) store->setInt(k, v);
    return store;
}

TEST(SettingsCopy, RestoringACopyGivesExactlyItsValues) {
    // The copy was taken after a purchase and a withdrawn answer: a key the store still has is
    // gone from it, one changed, one is new, and the extremes of the range come back as written.
    const Values copied = {{"Coins", 70}, {"TeddyBear", 1}, {"Low", INT32_MIN}, {"High", INT32_MAX},
                           {"Quote\"and\\slash", 5}};
    const std::string text = platform::settingsToJson(*storeOf(copied));
    auto store = storeOf({{"Coins", 120}, {"PolicyOff", 100}, {"Low", 0}});
    std::string error;
    ASSERT_TRUE(platform::restoreSettingsFromJson(*store, text, error)) << error;
    // Coins goes from 120 to 70, Low from 0 to INT32_MIN, and PolicyOff is gone.
    EXPECT_EQ(store->all(), copied);
}

TEST(SettingsCopy, TextThatIsNotACopyChangesNothing) {
    const Values before = {{"Coins", 120}, {"TeddyBear", 1}};
    // Nesting this deep could exhaust the stack of a parser that recurses per level. The second
    // text is never closed, yet the expected reason is the nested object, not broken JSON.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string deepInside = "{\"a\":" + std::string(100000, '{');
    // Each why is a fragment looked for in the error. The two range cases lie one step beyond
    // INT32_MAX and INT32_MIN.
    const struct {
        std::string text, why;
    } cases[] = {
        {"", "not JSON"},
        {"{\"Coins\":12", "not JSON"},
        {"{\"Coins\":1} trailing", "not JSON"},
        {"[1,2]", "a list"},
        {"5", "a number where an object belongs"},
        {"{\"Coins\":1.5}", "not whole"},
        {"{\"Coins\":\"950\"}", "a text value"},
        {"{\"Coins\":null}", "a null value"},
        {"{\"Coins\":true}", "a true or false value"},
        {"{\"Coins\":2147483648}", "outside the range"},
        {"{\"Coins\":-2147483649}", "outside the range"},
        {"{\"Coins\":1,\"Coins\":2}", "twice"},
        {"{\"Coins\":{\"x\":1}}", "a nested object"},
        {"{\"Coins\":[1]}", "a list"},
        {deep, "a list"},
        {deepInside, "a nested object"},
    };
    for (const auto& c : cases) {
        // A fresh store per case, so one case's damage cannot show up in the next.
        auto store = storeOf(before);
        std::string error;
        EXPECT_FALSE(platform::restoreSettingsFromJson(*store, c.text, error)) << c.text.substr(0, 40);
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text.substr(0, 40) << ": " << error;
        // The limit holds for the 200000-character text too, so an error cannot quote its input
        // whole.
        EXPECT_LT(error.size(), 80u) << error;
        EXPECT_EQ(store->all(), before) << c.text.substr(0, 40);
    }
}

}  // namespace
