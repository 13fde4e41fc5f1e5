// The string tables: English behind every missing key, bad table files, choosing a language
// from the device's list, and filling numbers into a translated pattern.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/text/LocaleSource.h"
#include "platform/text/Strings.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

class StringsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("strings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void write(const std::string& lang, const std::string& json) {
        std::ofstream(dir / (lang + ".json"), std::ios::binary) << json;
    }
    fs::path dir;
    Log log;
};

TEST_F(StringsTest, MissingKeysFallBackToEnglishWithOneLinePerKey) {
    write("en", R"({"a": "Apple", "b": "Loading...  "})");
    write("de", R"({"a": "Apfel"})");
    auto s = Strings::load(dir.string(), "de", log);
    EXPECT_EQ(s->language(), "de");
    EXPECT_EQ(s->text("a"), "Apfel");
    EXPECT_EQ(s->text("b"), "Loading...  ");  // English letter for letter, trailing spaces too
    EXPECT_EQ(s->text("b"), "Loading...  ");
    const std::string missing = "Text \"b\" has no de translation: English shown";
#ifndef NDEBUG
    EXPECT_EQ(log.count(missing), 1u);
#else
    EXPECT_EQ(log.count(missing), 0u);
#endif
    // A key no table has shows itself and is an error, once.
    EXPECT_EQ(s->text("nowhere"), "nowhere");
    EXPECT_EQ(s->text("nowhere"), "nowhere");
    EXPECT_EQ(log.count("Text \"nowhere\" is in no string table"), 1u);
}

TEST_F(StringsTest, BadTablesGiveOneErrorAndEnglish) {
    write("en", R"({"a": "Apple"})");
    write("xx", "{not json");
    write("yy", R"({"a": 3})");
    write("zz", R"(["a"])");
    for (const char* lang : {"xx", "yy", "zz", "missing"}) {
        log.clear();
        auto s = Strings::load(dir.string(), lang, log);
        EXPECT_EQ(s->text("a"), "Apple") << lang;
        std::size_t errors = 0;
        for (const auto& l : log.lines()) errors += l.level == LogLevel::Error;
        EXPECT_EQ(errors, 1u) << lang;
    }
    EXPECT_EQ(availableLanguages(dir.string()),
              (std::vector<std::string>{"en", "xx", "yy", "zz"}));
}

TEST_F(StringsTest, AMissingOrDamagedEnglishTableFallsBackToTheBuiltInOne) {
    // Keys drawn raw, one error line each, was what a player saw before.
    const Strings::Table builtIn = {{"a", "Apple"}, {"b", "Bee"}};
    write("de", R"({"a": "Apfel"})");
    for (const char* english : {"", "{not json", R"({"a": 3})", "missing"}) {
        SCOPED_TRACE(english);
        fs::remove(dir / "en.json");
        if (std::string(english) != "missing") write("en", english);
        for (const char* lang : {"en", "de"}) {
            log.clear();
            auto s = Strings::load(dir.string(), lang, log, builtIn);
            EXPECT_EQ(s->text("a"), std::string(lang) == "en" ? "Apple" : "Apfel");
            EXPECT_EQ(s->text("b"), "Bee");
            std::vector<std::string> errors;
            for (const auto& l : log.lines())
                if (l.level == LogLevel::Error) errors.push_back(l.text);
            ASSERT_EQ(errors.size(), 1u) << lang;
            EXPECT_NE(errors[0].find("en.json"), std::string::npos);
            EXPECT_NE(errors[0].find(": the built-in English texts are shown"), std::string::npos)
                << errors[0];
        }
    }
}

TEST(PickLanguageTest, DeviceListToFirstLanguageWeHave) {
    const std::vector<std::string> have = {"de", "en", "es", "pt-BR", "ru"};
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"ru-RU"}, "ru"},
        {{"de_AT.UTF-8"}, "de"},
        {{"pt-PT"}, "pt-BR"},          // the same language in another region
        {{"pt_br"}, "pt-BR"},          // case and separator do not matter
        {{"ja-JP", "es-MX", "de"}, "es"},  // device order, first one served
        {{"EN-gb", "ru"}, "en"},
        {{"ja", "zh-Hans"}, "en"},     // nothing served: English
        {{"C"}, "en"},
        {{""}, "en"},
        {{}, "en"},
    };
    for (const auto& [device, want] : cases)
        EXPECT_EQ(pickLanguage(device, have), want) << (device.empty() ? "" : device[0]);
}

TEST(ChooseLanguageTest, ForcedThenDeviceThenEnglish) {
    const std::vector<std::string> have = {"de", "en", "pt-BR"};
    const FixedLocaleSource device({"pt-PT", "de"});
    struct Case {
        const char* forced;
        bool headless;
        std::optional<std::string> want;
    };
    const Case cases[] = {
        {"", false, "pt-BR"},        // a window asks the device
        {"", true, "en"},            // headless reads the same everywhere
        {"device", true, "pt-BR"},   // unless told to ask
        {"de", false, "de"},         // forced beats the device
        {"pt", true, "pt-BR"},
        {"xx", false, std::nullopt},  // no texts in that language
    };
    for (const auto& c : cases)
        EXPECT_EQ(chooseLanguage(c.forced, c.headless, device, have), c.want) << c.forced;
    EXPECT_EQ(chooseLanguage("", false, FixedLocaleSource({"ja"}), have), "en");
}

TEST(FillInTest, NumbersGoWhereThePatternPutsThem) {
    EXPECT_EQ(fillIn("%1 kg", {"12"}), "12 kg");
    EXPECT_EQ(fillIn("%1 çarpı %2 kaç eder?", {"altı", "yedi"}), "altı çarpı yedi kaç eder?");
    EXPECT_EQ(fillIn("%2 then %1", {"a", "b"}), "b then a");
    EXPECT_EQ(fillIn("100% and %3 and %", {"x"}), "100% and %3 and %");
}

}  // namespace
