#pragma once
// The store and web addresses the menus open: https hosts and ids from
// assets/config/links.json, with built-in values when the file is missing or bad. Ids are
// percent-encoded into the query, so a setting can never change the address's shape.
#include <optional>
#include <string>

namespace game {

struct LinksConfig {
    std::string storeHost = "https://play.google.com";
    std::string packageName = "com.smallstudio.hospital";
    std::string developerId = "Small Studio Kids";
    std::string webSite = "https://smallstudio.example";
};

struct LinksConfigResult {
    std::optional<LinksConfig> config;
    std::string error;  // file, key and what is wrong, when config is empty
};

// Keys left out keep their built-in values; unknown keys, wrong types, empty ids and hosts that
// are not a bare https origin (no path, query or fragment) are errors.
LinksConfigResult parseLinksConfig(const std::string& text, const std::string& fileLabel);
LinksConfigResult readLinksConfigFile(const std::string& path);

// The configuration in use: set by configureLinks, else read once from the runtime's asset
// folder (a bad file is logged once as an error and the built-in values stand).
const LinksConfig& links();
void configureLinks(std::optional<LinksConfig> config);  // nullopt: read the file again

std::string appStoreUrl(const LinksConfig& c);       // <store>/store/apps/details?id=<package>
std::string developerPageUrl(const LinksConfig& c);  // <store>/store/apps/developer?id=<dev>
std::string webSiteUrl(const LinksConfig& c);
std::string privacyPolicyUrl(const LinksConfig& c);  // <web site>/privacy-policy.html

}  // namespace game
