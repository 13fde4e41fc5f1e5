#pragma once
// Scripted play: a text file of commands, one a line, played through the same input path a
// player uses. Parsing checks every line before anything runs; a bad line stops with a message
// naming its number.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptCommand {
    int line = 0;
    std::string name;               // "wait", "press", "expect", ...
    std::vector<std::string> args;  // for "expect" the first arg is the kind ("active", ...)
    std::string text;               // the line as written, for messages
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // empty when the script is good
};

// Splits a line into words; "double quoted" words may hold spaces and \" escapes.
std::optional<std::vector<std::string>> splitScriptLine(std::string_view line, std::string* error);

// At most `most` characters of `text` (and its length), for a message that echoes outside input.
std::string clipped(std::string_view text, std::size_t most = 200);

ScriptParseResult parseScript(std::string_view text, std::string_view fileLabel);
// A file longer than kMaxScriptBytes is an error, read no further than that.
constexpr std::size_t kMaxScriptBytes = 1 << 20;
ScriptParseResult parseScriptFile(const std::string& path);

// A path of names with an optional "SCENE:" prefix.
struct ObjectPath {
    std::string scene;  // empty: any loaded scene
    std::string path;
};
ObjectPath splitObjectPath(std::string_view text);

}  // namespace platform
