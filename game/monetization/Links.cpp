/*
 * Reads the link settings from JSON, checks them and builds the addresses the menus open. links()
 * fills a shared slot on first use through readLinksConfigFile and parseLinksConfig, and later
 * calls return the same object until configureLinks replaces it. The checks report by throwing
 * Bad, which the parser turns into an error text with the file's label. The URL builders work on
 * the config they are given and do not check it again.
 */
#include "game/monetization/Links.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"

namespace game {

namespace {

using nlohmann::json;

struct Bad {
    std::string what;
};

std::string text(const json& v, const std::string& key) {
    if (!v.is_string()) throw Bad{"'" + key + "' must be a text, got " + v.dump()};
    std::string s = v.get<std::string>();
    if (s.empty()) throw Bad{"'" + key + "' must not be empty"};
    return s;
}

// A bare origin: "https://host" with nothing after the host but an optional port.
std::string origin(const json& v, const std::string& key) {
    std::string s = text(v, key);
    while (!s.empty() && s.back() == '/') s.pop_back();
    const bool bare = s.size() > 8 && s.find_first_of("/?#", 8) == std::string::npos;
    if (!platform::isHttpsUrl(s) || !bare)
        throw Bad{"'" + key + "' must be an https address without a path, got " + v.dump()};
    return s;
}

std::string encode(const std::string& s) {
    std::string out;
    // Goes byte by byte, so a space becomes %20 and a multi-byte character one %XX per byte. The
    // unsigned type matters: isalnum is undefined for most negative values.
    for (unsigned char ch : s) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += char(ch);
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", ch);
            out += buf;
        }
    }
    return out;
}

std::optional<LinksConfig>& configured() {
    static std::optional<LinksConfig> c;
    return c;
}

}  // namespace

LinksConfigResult parseLinksConfig(const std::string& input, const std::string& fileLabel) {
    // With exceptions off, a syntax error comes back as a discarded value.
    const json doc = json::parse(input, nullptr, false);
    if (doc.is_discarded()) return {std::nullopt, fileLabel + ": not valid JSON"};
    if (!doc.is_object()) return {std::nullopt, fileLabel + ": expected an object {...}"};
    LinksConfig c;
    try {
        for (const auto& [key, v] : doc.items()) {
            if (key == "storeHost")
                c.storeHost = origin(v, key);
            else if (key == "webSite")
                c.webSite = origin(v, key);
            else if (key == "packageName")
                c.packageName = text(v, key);
            else if (key == "developerId")
                c.developerId = text(v, key);
            else
                throw Bad{"unknown key '" + key + "'"};
        }
    } catch (const Bad& b) {
        // One bad key rejects the whole file, including the keys already read into c.
        return {std::nullopt, fileLabel + ": " + b.what};
    }
    return {c, ""};
}

LinksConfigResult readLinksConfigFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {std::nullopt, path + ": cannot be read"};
    std::stringstream ss;
    ss << in.rdbuf();
    return parseLinksConfig(ss.str(), path);
}

const LinksConfig& links() {
    auto& c = configured();
    if (!c) {
        const std::string path = (platform::Runtime::current() ? platform::runtime().assets().root()
                                                               : platform::Assets::defaultRoot()) +
                                 "/config/links.json";
        LinksConfigResult r = readLinksConfigFile(path);
        if (!r.config && platform::Runtime::current())
            platform::log().error(r.error + "; the built-in links stand");
        // The fallback is stored as well, so a bad file is neither read nor reported again on the
        // next call.
        c = r.config.value_or(LinksConfig{});
    }
    return *c;
}

void configureLinks(std::optional<LinksConfig> config) {
    // A reference obtained from links() must not be kept across this call, which can destroy the
    // object it points to.
    configured() = std::move(config);
}

std::string appStoreUrl(const LinksConfig& c) {
    return c.storeHost + "/store/apps/details?id=" + encode(c.packageName);
}

std::string developerPageUrl(const LinksConfig& c) {
    return c.storeHost + "/store/apps/developer?id=" + encode(c.developerId);
}

std::string webSiteUrl(const LinksConfig& c) {
    // origin() strips trailing slashes from the file's value, so adding one here gives no double
    // slash.
    return c.webSite + "/";
}

std::string privacyPolicyUrl(const LinksConfig& c) {
    return c.webSite + "/privacy-policy.html";
}

}  // namespace game
