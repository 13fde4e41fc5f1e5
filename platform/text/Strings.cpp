/*
 * Finds which language to show, loads its table of texts and looks texts up by key. The tags from
 * `availableLanguages` go to `chooseLanguage`, whose answer is passed to `Strings::load`; a
 * matched tag keeps the spelling of its file name, so the path can be built from it. Lookups try
 * the chosen table, then English, then hand back the key, and note each miss in `reported_` so it
 * is logged once.
 */
#include "platform/text/Strings.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/text/LocaleSource.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// "pt_BR.UTF-8@euro" -> "pt-br": the comparable form of a tag.
std::string normalised(std::string_view tag) {
    std::string out;
    for (char c : tag) {
        if (c == '.' || c == '@') break;
        // `tolower` is undefined for negative values other than EOF, hence the cast for bytes
        // above 127.
        out.push_back(c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

// Without a '-', `find` gives npos and the whole tag is kept: "pt-br" gives "pt", "de" stays "de".
std::string primary(std::string_view normalisedTag) {
    return std::string(normalisedTag.substr(0, normalisedTag.find('-')));
}

}  // namespace

bool readStringTable(const std::string& path, Strings::Table& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parseStringTable(text, out, error);
}

bool parseStringTable(std::string_view text, Strings::Table& out, std::string& error) {
    // With exceptions off, bad JSON comes back as a discarded value instead of a throw.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "is not a JSON object";
        return false;
    }
    // Filled aside and moved at the end, so `out` is untouched on failure; `load` relies on that.
    Strings::Table table;
    for (const auto& [key, value] : j.items()) {
        if (!value.is_string()) {
            error = "has a value that is not a text at \"" + key.substr(0, 60) + "\"";
            return false;
        }
        table.emplace(key, value.get<std::string>());
    }
    out = std::move(table);
    return true;
}

std::unique_ptr<Strings> Strings::load(const std::string& dir, const std::string& language,
                                       Log& log, const Table& builtInEnglish) {
    auto read = [&](const std::string& lang, Table& t) {
        std::string error;
        const std::string path = (fs::path(dir) / (lang + ".json")).string();
        if (readStringTable(path, t, error)) return true;
        // One line, and it says what is shown instead.
        const bool english = lang == kFallback;
        log.error("Strings " + path + " " + error + ": " +
                  (!english                 ? "English texts are shown instead"
                   : builtInEnglish.empty() ? "texts show their keys"
                                            : "the built-in English texts are shown"));
        return false;
    };
    Table english;
    // The built-in texts replace the table as a whole; a key missing from a readable en.json is
    // not taken from them.
    if (!read(kFallback, english)) english = builtInEnglish;
    Table chosen;
    // Copying saves a second read, and a second error line when the file is bad. A failed `read`
    // leaves `chosen` empty, so every lookup falls through to English.
    if (language == kFallback)
        chosen = english;
    else
        read(language, chosen);
    return std::make_unique<Strings>(std::move(english), std::move(chosen), language, &log);
}

Strings::Strings(Table english, Table chosen, std::string language, Log* log)
    : english_(std::move(english)),
      chosen_(std::move(chosen)),
      language_(std::move(language)),
      log_(log) {}

// The returned reference points into a map or set node, which later insertions do not move, so it
// holds as long as this object does.
const std::string& Strings::text(std::string_view key) const {
    if (auto it = chosen_.find(key); it != chosen_.end()) return it->second;
    // Inserted before English is tried, because the set also owns the key text returned at the
    // end; `key` itself may not outlive the call.
    const bool first = reported_.insert(std::string(key)).second;
    if (auto it = english_.find(key); it != english_.end()) {
#ifndef NDEBUG
        if (first && log_)
            log_->debug("Text \"" + std::string(key) + "\" has no " + language_ +
                        " translation: English shown");
#endif
        return it->second;
    }
    if (first && log_) log_->error("Text \"" + std::string(key) + "\" is in no string table");
    return *reported_.find(key);
}

std::vector<std::string> availableLanguages(const std::string& dir) {
    std::vector<std::string> tags;
    std::error_code ec;
    // A folder that cannot be opened sets `ec` and gives an empty range, so the list is empty.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".json") tags.push_back(e.path().stem().string());
    // Directory order is unspecified; sorting makes `pickLanguage` settle region ties alike
    // everywhere: "pt" takes "pt-BR" before "pt-PT".
    std::sort(tags.begin(), tags.end());
    return tags;
}

std::string pickLanguage(const std::vector<std::string>& preferred,
                         const std::vector<std::string>& available, const std::string& fallback) {
    // Each wish is tried exactly and by region before the next one: {"fr-CA", "de"} against {"de",
    // "fr"} gives "fr".
    for (const std::string& want : preferred) {
        const std::string w = normalised(want);
        if (w.empty()) continue;
        for (const std::string& tag : available)
            if (normalised(tag) == w) return tag;
        for (const std::string& tag : available)
            if (primary(normalised(tag)) == primary(w)) return tag;
    }
    return fallback;
}

std::optional<std::string> chooseLanguage(const std::string& forced, bool headless,
                                          const LocaleSource& device,
                                          const std::vector<std::string>& available) {
    if (forced == "device" || (forced.empty() && !headless))
        return pickLanguage(device.preferredLanguages(), available);
    if (forced.empty()) return std::string(Strings::kFallback);
    // Passing its own fallback keeps the default English from hiding an unmatched tag, which must
    // end as nullopt.
    std::string lang = pickLanguage({forced}, available, "");
    if (lang.empty()) return std::nullopt;
    return lang;
}

// The result may refer to the caller's `english`, so a temporary passed there must not be used
// after the full expression.
const std::string& localized(const Runtime& rt, std::string_view key, const std::string& english) {
    const Strings* s = rt.subsystem<Strings>();
    return s ? s->text(key) : english;
}

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // One digit only: "%10" is place 1 followed by "0". Inserted values are not scanned again,
        // so a "%2" inside one stays as it is.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace platform
