/*
 * Turns a settings store into one line of JSON and makes a store match such a text again. Reading
 * goes through a parser handler that gathers the values in a map and stops at the first unfit
 * item. The store is touched only once the whole text has been accepted.
 */
#include "platform/settings/SettingsCopy.h"

#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/settings/SettingsStore.h"

namespace platform {

namespace {

using json = nlohmann::json;

// Reads one flat object of integers without building a tree, and stops at the first thing that
// does not belong: a nested value ends the parse at its first bracket, however deep it goes.
class FlatIntegers : public nlohmann::json_sax<json> {
  public:
    std::map<std::string, int32_t> values;
    std::string error;

    bool null() override { return refuse("a null value"); }
    bool boolean(bool) override { return refuse("a true or false value"); }
    bool number_integer(number_integer_t v) override { return take(v); }
    // The parser reports non-negative whole numbers here and negative ones above. The check comes
    // before the cast: 18446744073709551615 would turn into -1 and pass take().
    bool number_unsigned(number_unsigned_t v) override {
        if (v > number_unsigned_t(std::numeric_limits<int32_t>::max()))
            return refuse("a number outside the range of a 32-bit integer");
        return take(number_integer_t(v));
    }
    // Whole numbers too large for 64 bits arrive here too, as do 1.0 and 1e3.
    bool number_float(number_float_t, const string_t&) override {
        return refuse("a number that is not whole");
    }
    bool string(string_t&) override { return refuse("a text value"); }
    bool binary(binary_t&) override { return refuse("a binary value"); }
    bool start_object(std::size_t) override {
        if (opened_) return refuse("a nested object");
        opened_ = true;
        return true;
    }
    bool key(string_t& k) override {
        // Looking in `values` is enough: an accepted key has its value stored by take() before the
        // next key arrives.
        if (values.count(k)) return refuse("a key given twice");
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return refuse("a list"); }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string&, const nlohmann::detail::exception&) override {
        if (error.empty()) error = "not JSON (at byte " + std::to_string(at) + ")";
        return false;
    }

  private:
    bool take(number_integer_t v) {
        if (!opened_) return refuse("a number where an object belongs");
        if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
            return refuse("a number outside the range of a 32-bit integer");
        values.emplace(std::move(key_), int32_t(v));
        return true;
    }
    // Returning false stops the parser. A list as the whole text gives "a list where an object
    // belongs", one inside the object just "a list".
    bool refuse(const char* what) {
        if (error.empty()) error = std::string(what) + (opened_ ? "" : " where an object belongs");
        return false;
    }

    bool opened_ = false;
    std::string key_;
};

}  // namespace

std::string settingsToJson(const SettingsStore& store) {
    json out = json::object();
    for (const auto& [key, value] : store.all()) out[key] = value;
    // Keys that are not valid UTF-8 are written escaped rather than refused.
    return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

bool restoreSettingsFromJson(SettingsStore& store, std::string_view text, std::string& error) {
    FlatIntegers reader;
    const bool parsed = json::sax_parse(text.begin(), text.end(), &reader);
    if (!parsed || !reader.error.empty()) {
        error = reader.error.empty() ? "not one object of whole numbers" : reader.error;
        return false;
    }
    // all() returns a copy, so deleting inside the loop does not disturb it. An empty object {}
    // passes and clears the store.
    for (const auto& [key, value] : store.all())
        if (!reader.values.count(key)) store.deleteKey(key);
    // hasKey is asked first because a missing key reads 0: a copied 0 would otherwise look already
    // stored. Equal values are skipped to spare a write.
    for (const auto& [key, value] : reader.values)
        if (!store.hasKey(key) || store.getInt(key) != value) store.setInt(key, value);
    return true;
}

}  // namespace platform
