// The script reader and the command line: good lines parse, every bad line names its number.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <tuple>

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
    // Stops the test here on failure, since the checks below index into `commands`.
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(r.commands.size(), 5u);
    EXPECT_EQ(r.commands[1].line, 4);
    EXPECT_EQ(r.commands[1].args[0], "2.MainScene:Canvas/Items/Apple");
    // The arguments leave out the command word, so for `expect` index 0 is "text", 1 the object
    // and 2 the wanted text. Quotes are stripped, but the two trailing spaces inside them stay.
    EXPECT_EQ(r.commands[2].args[2], "50  ");
    // The colon separates scene from path; the dot in "2.MainScene" belongs to the scene's name.
    auto p = splitObjectPath(r.commands[1].args[0]);
    EXPECT_EQ(p.scene, "2.MainScene");
    EXPECT_EQ(p.path, "Canvas/Items/Apple");
}

TEST(ScriptTest, BadLinesStopWithTheirLineNumber) {
    // Each second string needs to be just a part of the error. In "wait\nwait soon" both lines are
    // bad and the first is reported. `call X Probe` fails here for want of an operation name,
    // while a missing operation argument passes the parser and is refused by the runner.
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
        // Every number is checked against its range before anything runs.
        {"wait 1e30", "from 0 to 86400"},
        {"wait -1", "from 0 to 86400"},
        {"wait nan", "expected a number"},
        {"frames 99999999999", "frames from 0 to 1000000"},
        {"frames -5", "frames from 0 to 1000000"},
        {"set-setting Coins 99999999999", "from -2147483648 to 2147483647"},
        {"expect setting Coins 2147483648", "from -2147483648 to 2147483647"},
        {"drag A B 0", "steps from 1 to 10000"},
        {"press 1e9 0", "from -1000000 to 1000000"},
        {"expect position X 0 0 -1", "from 0 to 1000000"},
        {"expect sibling X -1", "from 0 to 1000000"},
        {"resize 0 900", "pixels from 16 to 16384"},
        {"expect timescale -1", "from 0 to 1000000"},
        {"expect links-opened many", "expected a whole number"},
        // Pictures and dumps stay inside the output folder.
        {"screenshot ../out.png", "inside the output folder"},
        {"screenshot /tmp/out.png", "inside the output folder"},
        {"dump shots/../../state.json", "inside the output folder"},
        {"screenshot a\\\\b.png", "inside the output folder"},
        {"expect text-matches X \"([a-z\"", "expected a regular expression"},
        {"expect enabled X Button maybe", "expected true or false"},
        {"call X Probe", "expected 3 to 4 arguments, got 2"},
    };
    for (const auto& [text, want] : cases) {
        auto r = parseScript(text, "t.txt");
        // A script is taken whole or not at all: "wait 1\nwait soon" has a good first line, yet no
        // command comes back.
        EXPECT_TRUE(r.commands.empty()) << text;
        EXPECT_NE(r.error.find(want), std::string::npos) << text << " -> " << r.error;
    }
}

// Words that are parsed, compared or compiled by recursion are bounded first (100,000 levels
// overflowed the stack), and the message stays one short line naming the line.
TEST(ScriptTest, DeepOrLongWordsAreOneShortError) {
    // 200,000 characters, far beyond the 10000 limit too, yet the expected message is about
    // nesting, so depth is reported ahead of length. The same holds for `groups`, with 80,001
    // characters against a limit of 1000.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string groups = std::string(40000, '(') + "a" + std::string(40000, ')');
    const std::pair<std::string, const char*> cases[] = {
        {"expect field X Probe label " + deep, "nested more than 64 levels deep"},
        {"call X Probe Bump " + deep, "nested more than 64 levels deep"},
        {"call X Probe Bump \"" + std::string(20000, '7') + "\"", "longer than 10000"},
        {"expect text-matches X \"" + groups + "\"", "groups nested more than 32 deep"},
        {"expect text-matches X " + std::string(5000, 'a'), "longer than 1000 characters"},
        // Numbers a float cannot hold pass strtod but made the runner's stof throw.
        {"wait 1e-50", "too close to 0"},
        {"press 1e-45 0", "too close to 0"},
    };
    for (const auto& [line, want] : cases) {
        auto r = parseScript("wait 1\n" + line, "t.txt");
        EXPECT_TRUE(r.commands.empty());
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test. The printed error is cut to 300 characters in case it echoes a huge word.
        EXPECT_EQ(r.error.rfind("t.txt:2: ", 0), 0u) << r.error.substr(0, 300);
        EXPECT_NE(r.error.find(want), std::string::npos) << r.error.substr(0, 300);
        // The words run to 200,000 characters, so a message that quoted one in full would fail
        // here.
        EXPECT_LT(r.error.size(), 500u);
    }
    // Exactly 64 levels are still accepted, which fixes the limit as inclusive. Nested groups and
    // a small but representable number pass as well, so the bounds do not reject ordinary scripts.
    auto good = parseScript("expect field X Probe list " + std::string(64, '[') +
                                std::string(64, ']') +
                                "\nexpect text-matches X \"^((a|b)(c))$\"\nwait 1e-3\n",
                            "t.txt");
    EXPECT_TRUE(good.error.empty()) << good.error;
}

TEST(ScriptTest, GoodNumbersAndFileNamesPass) {
    // The ends of the ranges are valid: 0 and 86400 for wait, 1000000 for frames and the lowest
    // 32-bit integer for a setting. "./b.json" passes because it stays within the output folder.
    // The object X exists nowhere, as parsing does not look objects up.
    auto r = parseScript(
        "wait 0\nwait 86400\nframes 1000000\nset-setting Coins -2147483648\n"
        "screenshot shots/a.png\ndump ./b.json\nexpect text-matches X \"^[0-9]+$\"\n"
        "call X Probe Bump 3\nexpect field X Probe label fan\n",
        "t.txt");
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.commands.size(), 9u);
}

TEST(ScriptTest, AFolderOrAScriptWithoutCommandsIsAnError) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("hospital_script_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read back.
    std::ofstream(dir / "empty.txt") << "# only a comment\n\n";
    EXPECT_NE(parseScriptFile(dir.string()).error.find("is a folder, not a script"),
              std::string::npos);
    EXPECT_NE(parseScriptFile((dir / "empty.txt").string()).error.find("has no commands"),
              std::string::npos);
    // This file is never created, so a missing script must give a different message from one that
    // is present but empty.
    EXPECT_NE(parseScriptFile((dir / "missing.txt").string()).error.find("cannot read"),
              std::string::npos);
    // The checks above are EXPECTs, which carry on after a failure, so the folder is removed even
    // when one of them fails.
    std::filesystem::remove_all(dir);
}

TEST(OptionsTest, GoodAndBadCommandLines) {
    // The words are passed without a program name in front.
    auto ok = parseOptions(
        {"--headless", "--seed", "42", "--scene", "4.Nursery", "--offline", "--lang", "pt-BR",
         "--audience", "general"});
    ASSERT_TRUE(ok.error.empty());
    EXPECT_EQ(ok.options.adAudience, "general");
    EXPECT_EQ(ok.options.lang, "pt-BR");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(ok.options.seed, 42u);
    EXPECT_EQ(ok.options.scene, "4.Nursery");
    EXPECT_TRUE(ok.options.offline);
    EXPECT_FALSE(ok.options.clock);  // the run decides: fixed headless, the device's in a window
    // Seconds may be left out and then count as 0, as in "10:10"; the first and last moments of
    // the day are both valid.
    for (const auto& [text, h, m, s] : std::vector<std::tuple<std::string, int, int, int>>{
             {"10:10", 10, 10, 0}, {"00:00", 0, 0, 0}, {"23:59:59", 23, 59, 59}}) {
        auto c = parseOptions({"--clock", text});
        ASSERT_TRUE(c.error.empty()) << text << ": " << c.error;
        // The clock is optional and is dereferenced next, so an unset one has to end the test
        // here.
        ASSERT_TRUE(c.options.clock) << text;
        EXPECT_EQ(c.options.clock->hour, h) << text;
        EXPECT_EQ(c.options.clock->minute, m) << text;
        EXPECT_EQ(c.options.clock->second, s) << text;
    }
    // Besides values out of range, these cover the form: two digits for each part ("9:05" fails),
    // no dangling colon, and nothing before or after the time, be it a space, a letter or a date.
    for (const std::string bad : {"24:00", "12:60", "12:00:60", "9:05", "12-00", "12:00:", " 12:00",
                                  "12:00x", "-1:00", "1200", "2026-12-25T10:10", ""}) {
        const auto r = parseOptions({"--clock", bad});
        EXPECT_NE(r.error.find("--clock"), std::string::npos) << "'" << bad << "'";
        // An empty string is found in any text, so looking for it would prove nothing; that case
        // is checked for the option's name alone.
        if (!bad.empty()) {
            EXPECT_NE(r.error.find(bad), std::string::npos) << r.error;
        }
    }
    // Covers options with no value, values of the wrong kind, an unknown option, an empty scene
    // name and an unknown audience. A language containing a slash is refused, while "pt-BR" passes
    // above.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--seed"},
                                                                 {"--seed", "x"},
                                                                 {"--seed", "-1"},
                                                                 {"--frames", "1e9"},
                                                                 {"--bogus"},
                                                                 {"--scene", ""},
                                                                 {"--lang", "../en"},
                                                                 {"--lang", "de/x"},
                                                                 {"--lang"},
                                                                 {"--audience", "kids"},
                                                                 {"--audience"}}) {
        // Just the presence of an error is checked, not its wording. Each row has at least one
        // word, so `bad[0]` is valid.
        EXPECT_FALSE(parseOptions(bad).error.empty()) << bad[0];
    }
}
