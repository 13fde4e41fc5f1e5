/*
 * Turns the JSON text of the advert settings into an AdsConfig, or into one error message that
 * starts with the file's label. readAdsConfigFile loads the text and hands it to parseAdsConfig,
 * which checks nesting, syntax and the top-level object before it reads key by key. The value
 * readers throw on a bad value, and parseAdsConfig catches that, so callers get a result and no
 * BadConfig. storeDetailsUrl later builds on the link whose form was checked here.
 */
#include "game/monetization/AdsConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Fields.h"

namespace game {

namespace {

using nlohmann::json;
using platform::describeJson;

// The file nests two deep; anything past this is refused before it is parsed.
constexpr int kMaxDepth = 16;

// Carries a message without the file label, which parseAdsConfig puts in front when it catches
// this.
struct BadConfig {
    std::string what;
};

std::string readId(const json& v, const std::string& key) {
    if (!v.is_string()) throw BadConfig{"'" + key + "' must be a text, got " + describeJson(v)};
    std::string s = v.get<std::string>();
    if (s.empty()) throw BadConfig{"'" + key + "' must not be empty"};
    return s;
}

// An empty list passes, but an empty element does not; errors name the element by index, such as
// 'interstitialIdsP1[2]' for the third.
std::vector<std::string> readIds(const json& v, const std::string& key) {
    if (!v.is_array()) throw BadConfig{"'" + key + "' must be a list of texts, got " + describeJson(v)};
    std::vector<std::string> out;
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(readId(v[i], key + "[" + std::to_string(i) + "]"));
    return out;
}

}  // namespace

const char* audienceName(AdAudience a) {
    return a == AdAudience::General ? "general" : "families";
}

std::optional<AdAudience> parseAudience(const std::string& name) {
    if (name == "families") return AdAudience::Families;
    if (name == "general") return AdAudience::General;
    return std::nullopt;
}

AdsConfigResult parseAdsConfig(const std::string& text, const std::string& fileLabel) {
    if (platform::jsonNestingDepth(text, kMaxDepth) > kMaxDepth)
        return {std::nullopt, fileLabel + ": nested more than " + std::to_string(kMaxDepth) +
                                  " levels deep (lists and objects)"};
    // The false turns parse exceptions off: a syntax error comes back as a discarded value, tested
    // next.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return {std::nullopt, fileLabel + ": not valid JSON"};
    if (!doc.is_object()) return {std::nullopt, fileLabel + ": expected an object {...}"};
    AdsConfig c;
    try {
        // Keys missing from the file leave the defaults of AdsConfig in place. Items come in
        // sorted key order, so of several bad values the alphabetically first key is reported.
        for (const auto& [key, v] : doc.items()) {
            if (key == "audience") {
                auto a = v.is_string() ? parseAudience(v.get<std::string>()) : std::nullopt;
                if (!a)
                    throw BadConfig{"'audience' must be \"families\" or \"general\", got " +
                                    describeJson(v)};
                c.audience = *a;
            } else if (key == "bannerId")
                c.bannerId = readId(v, key);
            else if (key == "rewardedVideoId")
                c.rewardedVideoId = readId(v, key);
            else if (key == "interstitialIdsP1")
                c.interstitialIdsP1 = readIds(v, key);
            else if (key == "interstitialIdsP2")
                c.interstitialIdsP2 = readIds(v, key);
            else if (key == "interstitialIdsP3")
                c.interstitialIdsP3 = readIds(v, key);
            else if (key == "packageName") {
                // Read without readId because an empty text is accepted here.
                if (!v.is_string())
                    throw BadConfig{"'packageName' must be a text, got " + describeJson(v)};
                c.packageName = v.get<std::string>();
            } else if (key == "storeDetailsLink") {
                c.storeDetailsLink = readId(v, key);
                // rfind from position 0 is a prefix test. A '?' or '#' is refused because
                // storeDetailsUrl appends its own "?id=".
                if (c.storeDetailsLink.rfind("https://", 0) != 0 ||
                    c.storeDetailsLink.find_first_of("?# ") != std::string::npos)
                    throw BadConfig{"'storeDetailsLink' must be an https address without a query"};
            } else {
                // A misspelt key fails the whole file instead of being ignored; the cut to 60
                // bytes keeps the message short.
                throw BadConfig{"unknown key '" + key.substr(0, 60) +
                                "' (known: audience, bannerId, rewardedVideoId, interstitialIdsP1, "
                                "interstitialIdsP2, interstitialIdsP3, packageName, "
                                "storeDetailsLink)"};
            }
        }
    } catch (const BadConfig& e) {
        return {std::nullopt, fileLabel + ": " + e.what};
    }
    return {c, ""};
}

AdsConfigResult readAdsConfigFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, path + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parseAdsConfig(text.str(), path);
}

std::string storeDetailsUrl(const AdsConfig& config, const std::string& packageName) {
    static const char* hex = "0123456789ABCDEF";
    std::string id;
    // Bytes must be unsigned: a negative char would make ch >> 4 index before the table. A space
    // (0x20) becomes %20.
    for (unsigned char ch : packageName) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
            ch == '.' || ch == '_' || ch == '-' || ch == '~') {
            id += char(ch);
        } else {
            id += '%';
            id += hex[ch >> 4];
            id += hex[ch & 15];
        }
    }
    return config.storeDetailsLink + "?id=" + id;
}

}  // namespace game
