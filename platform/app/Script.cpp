/*
 * Turns the text of a script into a list of checked commands, refusing it at the first bad line.
 * parseScriptFile reads a bounded number of bytes and hands them to parseScript, which cuts the
 * text into lines, splits each into words with splitScriptLine, and looks the command or
 * expectation up in a table of argument shapes. checkShape then compares the number of words with
 * the shape and passes each word to checkArg for its kind's own test. Words stay strings in the
 * result, so whoever runs the commands converts them again and relies on the ranges enforced here.
 * Failures travel back as text, where an empty string means the check passed.
 */
#include "platform/app/Script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "platform/core/Fields.h"

namespace platform {

namespace {

// Handlers read numbers as floats: a number a float cannot hold ("1e-50") is refused here.
bool isNumber(const std::string& s) {
    // strtod must consume the whole word, so "12px" is refused, and the finiteness test refuses
    // "inf" and "nan", which strtod itself accepts.
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    // strtof sets errno only when the result is out of range and never clears it, so a value left
    // by an earlier call would refuse a good number.
    errno = 0;
    const float f = std::strtof(s.c_str(), nullptr);
    return errno != ERANGE && std::isfinite(f);
}

// Stricter than isNumber: from_chars takes no leading space or plus sign, and a value too large
// for long long comes back as an error. "5" passes, while "+5", "5.0" and "5 " do not.
bool isInteger(const std::string& s) {
    if (s.empty()) return false;
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// The whole word as a number within [lo, hi].
bool inRange(const std::string& s, double lo, double hi) {
    if (!isNumber(s)) return false;
    const double v = std::strtod(s.c_str(), nullptr);
    return v >= lo && v <= hi;
}

// "" when `v` is a number within [lo, hi]; else what was wanted.
std::string numberIn(const std::string& v, double lo, double hi, const char* wanted) {
    if (!isNumber(v)) {
        // The word is parsed again only to choose the message. "1e-50" is a finite double below 1,
        // so the reader is told to write 0, while "abc" gets the general text.
        char* end = nullptr;
        const double d = std::strtod(v.c_str(), &end);
        if (!v.empty() && end == v.c_str() + v.size() && std::isfinite(d) && d != 0 &&
            std::abs(d) < 1)
            return "expected a number, got '" + v + "', too close to 0 to hold (write 0)";
        return "expected a number, got '" + v + "'";
    }
    // Both ends of the range are included: with a limit of 1e6, "1000000" passes and "1000001"
    // does not.
    return inRange(v, lo, hi) ? "" : std::string("expected ") + wanted + ", got '" + v + "'";
}

// The second from_chars needs no error check, because isInteger has already shown that the whole
// word converts.
bool isWholeInRange(const std::string& s, long long lo, long long hi) {
    if (!isInteger(s)) return false;
    long long v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v >= lo && v <= hi;
}

// A file name inside the output folder: relative, no "..", no backslash.
bool staysInside(const std::string& v) {
    if (v.empty() || v.front() == '/' || v.find('\\') != std::string::npos) return false;
    // Walks the parts between slashes and refuses only a part that is exactly "..":
    // "shots/../a.png" is refused and "a..b.png" passes. The loop runs while start <= size, so the
    // part after the last slash is looked at too, even when it is empty.
    std::size_t start = 0;
    while (start <= v.size()) {
        const auto end = std::min(v.find('/', start), v.size());
        if (v.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

// A JSON word (an expected field value, an operation's argument) and a regular expression are
// parsed, compared and compiled by recursion: their size and nesting are bounded before that.
constexpr std::size_t kMaxValueLength = 10000;
// checkArg tests an argument before anything parses it, so wordAsJson and sameJson in the runner
// work on words within this depth.
constexpr int kMaxValueDepth = 64;
constexpr std::size_t kMaxRegexLength = 1000;
constexpr int kMaxRegexGroups = 32;

// Deepest nesting of groups in a regular expression (escaped and bracketed parentheses skipped).
int groupDepth(const std::string& re) {
    // Follows the current depth and keeps the highest seen: "(a(b)c)(d)" reaches 2, because the
    // first group is closed before the last one opens.
    int depth = 0, deepest = 0;
    bool inClass = false;
    for (std::size_t i = 0; i < re.size(); ++i) {
        const char c = re[i];
        if (c == '\\') {
            // Steps over the escaped character, so "\(" opens no group and "\]" does not end a
            // bracketed class.
            ++i;
        } else if (inClass) {
            inClass = c != ']';
        } else if (c == '[') {
            inClass = true;
            if (i + 1 < re.size() && re[i + 1] == ']') ++i;
        } else if (c == '(') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ')') {
            --depth;
        }
    }
    return deepest;
}

// Checks only size and nesting. Whether the word is JSON at all does not matter here, since the
// runner takes a word that does not parse as a plain string.
std::string checkValue(const std::string& v) {
    if (jsonNestingDepth(v, kMaxValueDepth) > kMaxValueDepth)
        return "value nested more than " + std::to_string(kMaxValueDepth) +
               " levels deep (lists and objects)";
    if (v.size() > kMaxValueLength)
        return "value longer than " + std::to_string(kMaxValueLength) + " characters";
    return "";
}

// Compiles the expression once just to learn whether it is valid, and only after both limits have
// passed. The runner compiles it again when the expectation is played; by then a syntax error has
// already stopped the script with its line number.
std::string checkRegex(const std::string& v) {
    if (groupDepth(v) > kMaxRegexGroups)
        return "regular expression with groups nested more than " +
               std::to_string(kMaxRegexGroups) + " deep";
    if (v.size() > kMaxRegexLength)
        return "regular expression longer than " + std::to_string(kMaxRegexLength) +
               " characters";
    try {
        std::regex re(v);
        return "";
    } catch (const std::regex_error& e) {
        return "expected a regular expression, got '" + v + "' (" + e.what() + ")";
    }
}

// Leading zeros are optional, so "7:05:00" passes. "24:00:00" fails on the hour, and anything
// after the seconds fails because a further read succeeds.
bool isClock(const std::string& s) {
    int h = 0, m = 0, sec = 0;
    char a = 0, b = 0;
    std::istringstream in(s);
    if (!(in >> h >> a >> m >> b >> sec) || a != ':' || b != ':') return false;
    std::string rest;
    if (in >> rest) return false;
    return h >= 0 && h < 24 && m >= 0 && m < 60 && sec >= 0 && sec < 60;
}

// Every number has a kind with a range, checked before anything runs, so a handler can convert
// it without overflow.
enum class Arg {
    Coordinate,  // a position: finite, within a million units of the origin
    Tolerance,   // 0 to a million
    Seconds,     // a wait: 0 to a day
    Frames,      // 0 to a million (about 4.6 hours)
    Steps,       // a drag's steps: 1 to 10,000
    Index,       // 0 to a million
    Int32,       // a setting's value
    Pixels,      // a window side: 16 to 16384
    Number,      // any finite number (an expected field value, an operation's argument)
    Word,
    Path,
    OnOff,
    Bool,
    Clock,
    PlayState,
    LoadState,
    PngFile,
    JsonFile,
    Regex,
    Value  // any word: compared as the scene data writes it
};

// The argument kinds of one command in the order they are written. Optional ones can only follow
// the required ones, and leaving one out means leaving out those after it.
struct Shape {
    std::vector<Arg> required;
    std::vector<Arg> optional;
};

// The command names the parser accepts, except "expect", which parseScript handles itself. Each
// name also needs an entry in the runner's commandHandlers: a name found only there is refused by
// the parser, and one found only here parses and then stops the run as an unknown command.
const std::map<std::string, Shape>& commandShapes() {
    static const std::map<std::string, Shape> shapes = {
        {"wait", {{Arg::Seconds}, {}}},
        {"frames", {{Arg::Frames}, {}}},
        // "press X Y", or "press FINGER X Y" with a finger index (0 is the pointer).
        {"press", {{Arg::Coordinate, Arg::Coordinate}, {Arg::Coordinate}}},
        {"move", {{Arg::Coordinate, Arg::Coordinate}, {Arg::Coordinate}}},
        {"release", {{}, {Arg::Index}}},
        {"press-world", {{Arg::Coordinate, Arg::Coordinate}, {}}},
        {"move-world", {{Arg::Coordinate, Arg::Coordinate}, {}}},
        {"tap", {{Arg::Path}, {}}},
        {"drag", {{Arg::Path, Arg::Path}, {Arg::Steps}}},
        {"click", {{Arg::Path}, {}}},
        {"back", {{}, {}}},
        {"load", {{Arg::Word}, {}}},
        {"set-setting", {{Arg::Word, Arg::Int32}, {}}},
        {"clock", {{Arg::Clock}, {}}},
        {"offline", {{Arg::OnOff}, {}}},
        {"screenshot", {{Arg::PngFile}, {}}},
        {"dump", {{Arg::JsonFile}, {}}},
        {"resize", {{Arg::Pixels, Arg::Pixels}, {}}},
        {"call", {{Arg::Path, Arg::Word, Arg::Word}, {Arg::Value}}},
        {"click-field", {{Arg::Path, Arg::Word, Arg::Word}, {}}},
    };
    return shapes;
}

// The kinds "expect" accepts, with shapes that leave out the kind word itself. In a handler the
// first of these arguments is therefore args[1]. The names must match those in the runner's
// expectHandlers.
const std::map<std::string, Shape>& expectShapes() {
    static const std::map<std::string, Shape> shapes = {
        {"active", {{Arg::Path, Arg::Bool}, {}}},
        {"text", {{Arg::Path, Arg::Word}, {}}},
        {"sprite", {{Arg::Path, Arg::Word}, {}}},
        {"position", {{Arg::Path, Arg::Coordinate, Arg::Coordinate}, {Arg::Tolerance}}},
        {"scale", {{Arg::Path, Arg::Coordinate, Arg::Coordinate}, {Arg::Tolerance}}},
        {"enabled", {{Arg::Path, Arg::Word, Arg::Bool}, {}}},
        {"interactable", {{Arg::Path, Arg::Bool}, {}}},
        {"field", {{Arg::Path, Arg::Word, Arg::Word, Arg::Value}, {}}},
        {"timescale", {{Arg::Tolerance}, {Arg::Tolerance}}},
        {"no-event", {{Arg::Word, Arg::Word, Arg::Word}, {}}},
        {"text-matches", {{Arg::Path, Arg::Regex}, {}}},
        {"links-opened", {{Arg::Index}, {}}},
        {"parent", {{Arg::Path, Arg::Path}, {}}},
        {"sibling", {{Arg::Path, Arg::Index}, {}}},
        {"log", {{Arg::Word}, {}}},
        {"no-log", {{Arg::Word}, {}}},
        {"event", {{Arg::Word, Arg::Word, Arg::Word}, {}}},
        {"setting", {{Arg::Word, Arg::Int32}, {}}},
        {"sound", {{Arg::Word, Arg::PlayState}, {}}},
        {"scene", {{Arg::Word, Arg::LoadState}, {}}},
        {"on-screen", {{Arg::Path}, {}}},
    };
    return shapes;
}

std::string checkArg(Arg a, const std::string& v) {
    // The name must be longer than the extension, so ".png" alone is not a file name.
    auto ends = [&](const char* ext) {
        const std::string e(ext);
        return v.size() > e.size() && v.compare(v.size() - e.size(), e.size(), e) == 0;
    };
    switch (a) {
        case Arg::Coordinate:
            return numberIn(v, -1e6, 1e6, "a number from -1000000 to 1000000");
        case Arg::Tolerance:
            return numberIn(v, 0, 1e6, "a number from 0 to 1000000");
        case Arg::Seconds:
            return numberIn(v, 0, 86400, "a number of seconds from 0 to 86400");
        case Arg::Frames:
            return isWholeInRange(v, 0, 1000000)
                       ? ""
                       : "expected a whole number of frames from 0 to 1000000, got '" + v + "'";
        case Arg::Steps:
            return isWholeInRange(v, 1, 10000)
                       ? ""
                       : "expected a whole number of steps from 1 to 10000, got '" + v + "'";
        case Arg::Index:
            return isWholeInRange(v, 0, 1000000)
                       ? ""
                       : "expected a whole number from 0 to 1000000, got '" + v + "'";
        case Arg::Int32:
            // The runner converts this word with std::stoi, which throws on a value outside int.
            // The range here keeps that from happening.
            return isWholeInRange(v, INT32_MIN, INT32_MAX)
                       ? ""
                       : "expected a whole number from -2147483648 to 2147483647, got '" + v + "'";
        case Arg::Pixels:
            return isWholeInRange(v, 16, 16384)
                       ? ""
                       : "expected a whole number of pixels from 16 to 16384, got '" + v + "'";
        case Arg::Number:
            return isNumber(v) ? "" : "expected a number, got '" + v + "'";
        case Arg::Value:
            return checkValue(v);
        case Arg::Regex:
            return checkRegex(v);
        case Arg::Word:
            return "";
        case Arg::Path:
            return v.empty() ? "expected an object path" : "";
        case Arg::OnOff:
            return v == "on" || v == "off" ? "" : "expected on or off, got '" + v + "'";
        case Arg::Bool:
            return v == "true" || v == "false" ? "" : "expected true or false, got '" + v + "'";
        case Arg::Clock:
            return isClock(v) ? "" : "expected HH:MM:SS, got '" + v + "'";
        case Arg::PlayState:
            return v == "playing" || v == "stopped"
                       ? ""
                       : "expected playing or stopped, got '" + v + "'";
        case Arg::LoadState:
            return v == "loaded" || v == "unloaded"
                       ? ""
                       : "expected loaded or unloaded, got '" + v + "'";
        case Arg::PngFile:
        // The extension is tested first, so a name wrong in both ways is reported for its ending.
        // Subfolders are allowed, as in "shots/a.png"; the runner creates them.
        case Arg::JsonFile: {
            const char* ext = a == Arg::PngFile ? ".png" : ".json";
            if (!ends(ext))
                return std::string("expected a file name ending in ") + ext + ", got '" + v + "'";
            return staysInside(v) ? ""
                                  : "expected a file name inside the output folder (relative, "
                                    "no '..'), got '" +
                                        v + "'";
        }
    }
    return "";
}

// `first` is the index of the first word the shape describes: 0 for a command, 1 for an
// expectation, whose args begin with the kind. args must hold at least `first` words, or the
// subtraction below wraps round; parseScript makes sure of it by refusing an "expect" without a
// kind.
std::string checkShape(const Shape& shape, const std::vector<std::string>& args,
                       std::size_t first) {
    const std::size_t n = args.size() - first;
    if (n < shape.required.size() || n > shape.required.size() + shape.optional.size()) {
        return "expected " + std::to_string(shape.required.size()) +
               (shape.optional.empty()
                    ? ""
                    : " to " + std::to_string(shape.required.size() + shape.optional.size())) +
               " arguments, got " + std::to_string(n);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Words past the required ones take the optional kinds in turn. In "press 1 10 20" the
        // shape has two required kinds, so word 2 is checked against optional[0]. All three are
        // Coordinates, which means the finger index gets only a coordinate's check here and its
        // real one in the runner's fingerOf.
        const Arg a = i < shape.required.size() ? shape.required[i]
                                                : shape.optional[i - shape.required.size()];
        if (auto e = checkArg(a, args[first + i]); !e.empty()) return e;
    }
    return "";
}

}  // namespace

// The limit applies to the echoed text, not to the whole result: with 200, a text of 250
// characters gives its first 200 followed by "... (250 characters)".
std::string clipped(std::string_view text, std::size_t most) {
    if (text.size() <= most) return std::string(text);
    return std::string(text.substr(0, most)) + "... (" + std::to_string(text.size()) +
           " characters)";
}

// Returns nullopt and fills `error`, when one is given, if the quoting is broken. A blank line is
// no error and gives an empty list.
std::optional<std::vector<std::string>> splitScriptLine(std::string_view line, std::string* error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string w;
        // A quote has meaning only at the start of a word; inside an unquoted word it is an
        // ordinary character. A quoted word may be empty, because it is pushed whatever its
        // length.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                // A backslash keeps the next character as it is, whichever it is: "\n" gives the
                // letter n. A regular expression in quotes therefore needs its backslashes
                // doubled, "\\d+" to mean \d+, while an unquoted word keeps them as written.
                if (c == '\\' && i < line.size()) {
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                if (error) *error = "unclosed quote";
                return std::nullopt;
            }
            // Refuses "ab"cd, which would otherwise come out as two words although nothing
            // separates them.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (error) *error = "text after a closing quote";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                w += line[i++];
        }
        words.push_back(std::move(w));
    }
    return words;
}

// `fileLabel` is used only as the prefix of messages, which read "label:line: reason: the line".
// On an error the result has no commands, so a caller cannot play the good first part of a bad
// script.
ScriptParseResult parseScript(std::string_view text, std::string_view fileLabel) {
    ScriptParseResult result;
    int lineNo = 0;
    std::size_t start = 0;
    // A text that ends in a newline has start equal to its size once more and yields a last empty
    // line, which the blank-line test skips. Lines count from 1, and blank lines and comments are
    // counted too, so messages match what an editor shows.
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        ++lineNo;
        start = end + 1;
        // Captures `raw` and `lineNo` of this turn of the loop. It only fills in the result, so
        // each caller has to return straight after it.
        auto fail = [&](const std::string& why) {
            result.error = std::string(fileLabel) + ":" + std::to_string(lineNo) + ": " +
                           clipped(why) + ": " + clipped(raw);
            result.commands.clear();
        };
        std::string_view trimmed = raw;
        while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
            trimmed.remove_prefix(1);
        // A '#' starts a comment only as the first character after spaces and tabs; later in a
        // line it belongs to a word. The lone "\r" is a blank line of a file with CRLF endings.
        if (trimmed.empty() || trimmed.front() == '#' || trimmed == "\r") {
            if (end == text.size()) break;
            continue;
        }
        std::string err;
        auto words = splitScriptLine(raw, &err);
        if (!words) {
            fail(err);
            return result;
        }
        // Reached by a line that mixes carriage returns with blanks, which the test above lets
        // through and splitScriptLine reduces to no words.
        if (words->empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.name = (*words)[0];
        cmd.args.assign(words->begin() + 1, words->end());
        cmd.text = std::string(raw);
        if (cmd.name == "expect") {
            // Tested before args[0] is read and before checkShape is called with first = 1. The
            // message lists the kinds from the table, so it follows any addition there.
            if (cmd.args.empty()) {
                std::string kinds;
                for (const auto& [name, shape] : expectShapes())
                    kinds += (kinds.empty() ? "" : ", ") + name;
                fail("expect needs a kind (" + kinds + ")");
                return result;
            }
            auto it = expectShapes().find(cmd.args[0]);
            if (it == expectShapes().end()) {
                fail("unknown expectation '" + cmd.args[0] + "'");
                return result;
            }
            if (auto e = checkShape(it->second, cmd.args, 1); !e.empty()) {
                fail(e);
                return result;
            }
        } else {
            auto it = commandShapes().find(cmd.name);
            if (it == commandShapes().end()) {
                fail("unknown command '" + cmd.name + "'");
                return result;
            }
            if (auto e = checkShape(it->second, cmd.args, 0); !e.empty()) {
                fail(e);
                return result;
            }
        }
        result.commands.push_back(std::move(cmd));
        if (end == text.size()) break;
    }
    return result;
}

ScriptParseResult parseScriptFile(const std::string& path) {
    ScriptParseResult r;
    std::error_code ec;
    // On some systems a folder opens as a stream and fails only on reading, which would look like
    // an empty script. An error from this test, such as a missing path, counts as "not a folder"
    // and leaves the report to the open below.
    if (std::filesystem::is_directory(path, ec)) {
        r.error = path + ": is a folder, not a script";
        return r;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        r.error = path + ": cannot read the script";
        return r;
    }
    // Read at most one byte past the cap: a device such as /dev/zero never ends.
    std::string text(kMaxScriptBytes + 1, '\0');
    // A shorter file makes this read fail at its end, which is expected: gcount tells how many
    // bytes arrived and the text is cut to that. A file of exactly 1048576 bytes passes, and one
    // byte more shows up as size 1048577 and is refused.
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(in.gcount()));
    if (text.size() > kMaxScriptBytes) {
        r.error = path + ": the script is longer than " + std::to_string(kMaxScriptBytes) +
                  " bytes";
        return r;
    }
    r = parseScript(text, path);
    // A script that does nothing would report "0 passed, 0 failed" as if it had played.
    if (r.error.empty() && r.commands.empty()) r.error = path + ": the script has no commands";
    return r;
}

ObjectPath splitObjectPath(std::string_view text) {
    ObjectPath p;
    const auto colon = text.find(':');
    // A colon marks a scene only before the first slash: "Main:Canvas/Play" gives scene "Main" and
    // path "Canvas/Play", while "Canvas/A:B" is all path. Without any slash, find returns npos,
    // which is greater than any colon's index, so "Main:Play" also has a scene.
    if (colon != std::string_view::npos && text.find('/') > colon) {
        p.scene = std::string(text.substr(0, colon));
        p.path = std::string(text.substr(colon + 1));
    } else {
        p.path = std::string(text);
    }
    return p;
}

}  // namespace platform
