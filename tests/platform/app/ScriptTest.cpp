// The script reader and the command line: good lines parse, every bad line names its number.
#include <gtest/gtest.h>

#include "platform/app/Options.h"
#include "platform/app/Script.h"

using namespace platform;

TEST(ScriptTest, ParsesCommandsWithQuotedWordsAndComments) {
    auto r = parseScript(
        "# a comment\n"
        "wait 1.5\n"
        "\n"
        "drag \"2.MainScene:Canvas/Items/Apple\" Canvas/Man 20\n"
        "expect text Canvas/Coins \"50  \"\n"
        "expect log \"Sound Bell not found\"\n"
        "clock 23:07:04\n",
        "t.txt");
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(r.commands.size(), 5u);
    EXPECT_EQ(r.commands[1].line, 4);
    EXPECT_EQ(r.commands[1].args[0], "2.MainScene:Canvas/Items/Apple");
    EXPECT_EQ(r.commands[2].args[2], "50  ");
    auto p = splitObjectPath(r.commands[1].args[0]);
    EXPECT_EQ(p.scene, "2.MainScene");
    EXPECT_EQ(p.path, "Canvas/Items/Apple");
}

TEST(ScriptTest, BadLinesStopWithTheirLineNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "t.txt:1: unknown command 'jump'"},
        {"wait\nwait soon", "t.txt:1: expected 1 arguments, got 0"},
        {"wait 1\nwait soon", "t.txt:2: expected a number, got 'soon'"},
        {"frames 2.5", "expected a whole number"},
        {"expect colour X red", "unknown expectation 'colour'"},
        {"expect active X maybe", "expected true or false"},
        {"expect text X \"open", "unclosed quote"},
        {"clock 25:00:00", "expected HH:MM:SS"},
        {"offline yes", "expected on or off"},
        {"screenshot shot.jpg", "ending in .png"},
        {"drag A B C", "expected a whole number"},
        {"expect sound Fan loud", "expected playing or stopped"},
    };
    for (const auto& [text, want] : cases) {
        auto r = parseScript(text, "t.txt");
        EXPECT_TRUE(r.commands.empty()) << text;
        EXPECT_NE(r.error.find(want), std::string::npos) << text << " -> " << r.error;
    }
}

TEST(OptionsTest, GoodAndBadCommandLines) {
    auto ok = parseOptions(
        {"--headless", "--seed", "42", "--scene", "4.Nursery", "--offline", "--lang", "pt-BR"});
    ASSERT_TRUE(ok.error.empty());
    EXPECT_EQ(ok.options.lang, "pt-BR");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.seed, 42u);
    EXPECT_EQ(ok.options.scene, "4.Nursery");
    EXPECT_TRUE(ok.options.offline);
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--seed"},
                                                                 {"--seed", "x"},
                                                                 {"--seed", "-1"},
                                                                 {"--frames", "1e9"},
                                                                 {"--bogus"},
                                                                 {"--scene", ""},
                                                                 {"--lang", "../en"},
                                                                 {"--lang", "de/x"},
                                                                 {"--lang"}}) {
        EXPECT_FALSE(parseOptions(bad).error.empty()) << bad[0];
    }
}
