#include "platform/app/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace platform {

namespace {

bool isNumber(const std::string& s) {
    if (s.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(v);
}

bool isInteger(const std::string& s) {
    if (s.empty()) return false;
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

bool isClock(const std::string& s) {
    int h = 0, m = 0, sec = 0;
    char a = 0, b = 0;
    std::istringstream in(s);
    if (!(in >> h >> a >> m >> b >> sec) || a != ':' || b != ':') return false;
    std::string rest;
    if (in >> rest) return false;
    return h >= 0 && h < 24 && m >= 0 && m < 60 && sec >= 0 && sec < 60;
}

enum class Arg {
    Number,
    Integer,
    Word,
    Path,
    OnOff,
    Bool,
    Clock,
    PlayState,
    LoadState,
    PngFile,
    JsonFile
};

struct Shape {
    std::vector<Arg> required;
    std::vector<Arg> optional;
};

const std::map<std::string, Shape>& commandShapes() {
    static const std::map<std::string, Shape> shapes = {
        {"wait", {{Arg::Number}, {}}},
        {"frames", {{Arg::Integer}, {}}},
        {"press", {{Arg::Number, Arg::Number}, {}}},
        {"move", {{Arg::Number, Arg::Number}, {}}},
        {"release", {{}, {}}},
        {"press-world", {{Arg::Number, Arg::Number}, {}}},
        {"move-world", {{Arg::Number, Arg::Number}, {}}},
        {"tap", {{Arg::Path}, {}}},
        {"drag", {{Arg::Path, Arg::Path}, {Arg::Integer}}},
        {"click", {{Arg::Path}, {}}},
        {"back", {{}, {}}},
        {"load", {{Arg::Word}, {}}},
        {"set-setting", {{Arg::Word, Arg::Integer}, {}}},
        {"clock", {{Arg::Clock}, {}}},
        {"offline", {{Arg::OnOff}, {}}},
        {"screenshot", {{Arg::PngFile}, {}}},
        {"dump", {{Arg::JsonFile}, {}}},
        {"resize", {{Arg::Integer, Arg::Integer}, {}}},
    };
    return shapes;
}

const std::map<std::string, Shape>& expectShapes() {
    static const std::map<std::string, Shape> shapes = {
        {"active", {{Arg::Path, Arg::Bool}, {}}},
        {"text", {{Arg::Path, Arg::Word}, {}}},
        {"sprite", {{Arg::Path, Arg::Word}, {}}},
        {"position", {{Arg::Path, Arg::Number, Arg::Number}, {Arg::Number}}},
        {"parent", {{Arg::Path, Arg::Path}, {}}},
        {"sibling", {{Arg::Path, Arg::Integer}, {}}},
        {"log", {{Arg::Word}, {}}},
        {"no-log", {{Arg::Word}, {}}},
        {"event", {{Arg::Word, Arg::Word, Arg::Word}, {}}},
        {"setting", {{Arg::Word, Arg::Integer}, {}}},
        {"sound", {{Arg::Word, Arg::PlayState}, {}}},
        {"scene", {{Arg::Word, Arg::LoadState}, {}}},
        {"on-screen", {{Arg::Path}, {}}},
    };
    return shapes;
}

std::string checkArg(Arg a, const std::string& v) {
    auto ends = [&](const char* ext) {
        const std::string e(ext);
        return v.size() > e.size() && v.compare(v.size() - e.size(), e.size(), e) == 0;
    };
    switch (a) {
        case Arg::Number:
            return isNumber(v) ? "" : "expected a number, got '" + v + "'";
        case Arg::Integer:
            return isInteger(v) ? "" : "expected a whole number, got '" + v + "'";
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
            return ends(".png") ? "" : "expected a file name ending in .png, got '" + v + "'";
        case Arg::JsonFile:
            return ends(".json") ? "" : "expected a file name ending in .json, got '" + v + "'";
    }
    return "";
}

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
        const Arg a = i < shape.required.size() ? shape.required[i]
                                                : shape.optional[i - shape.required.size()];
        if (auto e = checkArg(a, args[first + i]); !e.empty()) return e;
    }
    return "";
}

}  // namespace

std::optional<std::vector<std::string>> splitScriptLine(std::string_view line, std::string* error) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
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

ScriptParseResult parseScript(std::string_view text, std::string_view fileLabel) {
    ScriptParseResult result;
    int lineNo = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        ++lineNo;
        start = end + 1;
        auto fail = [&](const std::string& why) {
            result.error = std::string(fileLabel) + ":" + std::to_string(lineNo) + ": " + why +
                           ": " + std::string(raw);
            result.commands.clear();
        };
        std::string_view trimmed = raw;
        while (!trimmed.empty() && (trimmed.front() == ' ' || trimmed.front() == '\t'))
            trimmed.remove_prefix(1);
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
        if (words->empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        cmd.name = (*words)[0];
        cmd.args.assign(words->begin() + 1, words->end());
        cmd.text = std::string(raw);
        if (cmd.name == "expect") {
            if (cmd.args.empty()) {
                fail(
                    "expect needs a kind (active, text, sprite, position, parent, sibling, log, "
                    "no-log, event, setting, sound, scene)");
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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptParseResult r;
        r.error = path + ": cannot read the script";
        return r;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseScript(ss.str(), path);
}

ObjectPath splitObjectPath(std::string_view text) {
    ObjectPath p;
    const auto colon = text.find(':');
    if (colon != std::string_view::npos && text.find('/') > colon) {
        p.scene = std::string(text.substr(0, colon));
        p.path = std::string(text.substr(colon + 1));
    } else {
        p.path = std::string(text);
    }
    return p;
}

}  // namespace platform
