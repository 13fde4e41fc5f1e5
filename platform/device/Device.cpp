/*
 * Applies the rules for links and keeps a record of requests, leaving the platform's part to
 * virtual hooks. openUrl tests the form of the address first, then the adult pass, and only then
 * records the link and passes it to launchUrl; a refusal is recorded and logged instead. Vibration
 * and sleep requests are noted before their hook runs, while quit only counts. device() gives the
 * current runtime's device or a shared fallback.
 */
#include "platform/device/Device.h"

#include <cctype>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/device/recording/RecordingDevice.h"

namespace platform {

namespace {

constexpr std::size_t kMaxUrlLength = 2048;

bool isHostChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Characters an address may carry after its host (RFC 3986 unreserved, reserved and '%').
bool isUrlChar(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    constexpr std::string_view allowed = "-._~:/?#[]@!$&'()*+,;=%";
    return allowed.find(c) != std::string_view::npos;
}

// The address as it may appear in a log line: control characters escaped.
std::string printable(std::string_view s) {
    std::string out;
    for (char c : s) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            // High digit first: a newline (0x0A) becomes the four characters \x0A, so an address
            // cannot split its log line.
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

const char* reachabilityName(NetworkReachability r) {
    switch (r) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ViaCarrierDataNetwork:
            return "ViaCarrierDataNetwork";
        case NetworkReachability::ViaLocalAreaNetwork:
            return "ViaLocalAreaNetwork";
    }
    // Reached only by a value outside the enumerators; callers still get a valid string.
    return "NotReachable";
}

std::optional<NetworkReachability> parseReachability(std::string_view name) {
    // Names are compared with reachabilityName's own output, so both directions share one
    // spelling; the match is exact, including case.
    for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ViaCarrierDataNetwork,
                   NetworkReachability::ViaLocalAreaNetwork})
        if (name == reachabilityName(r)) return r;
    return std::nullopt;
}

bool isHttpsUrl(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    // At least one character must follow the scheme, which also keeps the loop below within the
    // text.
    if (url.size() <= scheme.size() || url.size() > kMaxUrlLength) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    std::string_view rest = url.substr(scheme.size());
    std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    // The host stops at the first colon. User names fail either way: in "a@b" the '@' is no host
    // character, and in "a:b@c" the text after the colon is not a number.
    std::string_view host = authority.substr(0, authority.find(':'));
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (char c : host)
        if (!isHostChar(c)) return false;
    if (host.size() < authority.size()) {
        std::string_view port = authority.substr(host.size() + 1);
        // Five digits at most keeps stoi from overflowing; 65535 then passes and 65536 does not.
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        if (std::stoi(std::string(port)) > 65535) return false;
    }
    if (end == std::string_view::npos) return true;
    for (char c : rest.substr(end))
        if (!isUrlChar(c)) return false;
    return true;
}

NetworkReachability Device::reachability() const {
    // A forced value skips detection altogether.
    return forced_ ? *forced_ : detectReachability();
}

bool Device::openUrl(std::string_view url) {
    if (!isHttpsUrl(url)) {
        refused_.emplace_back(url);
        log().error("Refused to open link (not an https address): \"" + printable(url) + "\"");
        return false;
    }
    // Passes are counted, so with two alive, closing one still leaves links allowed.
    if (adultPassRequired_ && adultPasses_ == 0) {
        refused_.emplace_back(url);
        ungated_.emplace_back(url);
        log().error("Refused to open link (no parental gate was solved): \"" + printable(url) +
                    "\"");
        return false;
    }
    opened_.emplace_back(url);
    log().debug("Opening link " + opened_.back());
    launchUrl(opened_.back());
    return true;
}

void Device::vibrate() {
    ++vibrations_;
    startVibration();
}

void Device::setSleepTimeout(SleepTimeout t) {
    sleepTimeout_ = t;
    applySleepTimeout(t);
}

void Device::quit() {
    ++quitRequests_;
}

Device& device() {
    if (Runtime* rt = Runtime::current())
        if (Device* d = rt->subsystem<Device>()) return *d;
    // Built on first use and kept for the rest of the process, so its records and settings carry
    // over between callers.
    static RecordingDevice fallback(NetworkReachability::NotReachable);
    return fallback;
}

}  // namespace platform
