#pragma once
// The texts a player sees, by stable key, in one language with English behind it. The tables
// are UTF-8 JSON files named after their language tag (`<dir>/en.json`, `<dir>/pt-BR.json`),
// each one flat object of key to text; a language is offered once its file is there.
//
//     const std::string& caption = strings->text("loading.ad");
//
// A new text is one key in en.json; a language without it shows the English text.
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Subsystem.h"

namespace platform {

class Log;
class Runtime;

class Strings : public Subsystem {
  public:
    using Table = std::map<std::string, std::string, std::less<>>;
    static constexpr const char* kFallback = "en";

    // Reads the English table and the one of `language` from `dir`. A missing or bad file gives
    // one error line: English fills in for a bad language, and `builtInEnglish` (the texts the
    // program carries) for a bad English table.
    static std::unique_ptr<Strings> load(const std::string& dir, const std::string& language,
                                         Log& log, const Table& builtInEnglish = Table{});
    Strings(Table english, Table chosen, std::string language, Log* log);

    const std::string& language() const { return language_; }
    // The text of `key` in the language. Missing there: the English text, with one debug line
    // per key in debug builds. Missing in English too: the key itself and one error line.
    const std::string& text(std::string_view key) const;
    // The language's own table (without the English fill-in).
    const Table& table() const { return chosen_; }
    const Table& english() const { return english_; }

  private:
    Table english_, chosen_;
    std::string language_;
    Log* log_;
    mutable std::set<std::string, std::less<>> reported_;
};

// Reads one table file; false (and `error` set) when it is missing, not JSON, or holds anything
// but texts.
bool readStringTable(const std::string& path, Strings::Table& out, std::string& error);
// The same for a table's text.
bool parseStringTable(std::string_view text, Strings::Table& out, std::string& error);

// The language tags with a table in `dir` (file names without ".json"), sorted.
std::vector<std::string> availableLanguages(const std::string& dir);

// The first of `preferred` (device order, best first; "fr_CA.UTF-8", "pt-BR", "de") that
// `available` serves: the exact tag, else the same language in another region ("pt-PT" takes
// "pt-BR", "es-MX" takes "es"). None: `fallback`.
std::string pickLanguage(const std::vector<std::string>& preferred,
                         const std::vector<std::string>& available,
                         const std::string& fallback = Strings::kFallback);

class LocaleSource;

// The language to show: `forced` (--lang: a tag `pickLanguage` matches, or "device" to ask the
// device), else the device's first one in `available`, else English. Headless runs skip the
// device unless forced to ask it, so they read the same on every machine. nullopt: `forced`
// names a language without texts.
std::optional<std::string> chooseLanguage(const std::string& forced, bool headless,
                                          const LocaleSource& device,
                                          const std::vector<std::string>& available);

// The text of `key` through the runtime's strings; a runtime without them answers `english`
// (unit tests that build only the subsystems they need).
const std::string& localized(const Runtime& rt, std::string_view key, const std::string& english);

// `pattern` with "%1", "%2", ... replaced by the values in order ("%1 kg", {"12"} -> "12 kg"), so a
// translation can put the number where its language wants it. Unknown or unfilled places stay.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace platform
