#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/device/recording/RecordingDevice.h"

using platform::NetworkReachability;

namespace {

TEST(Device, OpensOnlyHttpsAddresses) {
    struct Case {
        std::string url;
        bool opens;
    };
    // Rows that open come first, the refused ones after. The row with a NUL passes its length, 21,
    // because building the string from the bare literal would stop before the NUL and leave an
    // ordinary 20-character address that opens.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.example.hospital", true},
        {"https://play.google.com/store/apps/developer?id=Tiny+Studio%20Games", true},
        {"https://example.com/privacy-policy.html", true},
        {"https://example.com", true},
        {"HTTPS://Example.COM/a#top", true},
        {"https://example.com:8443/path;x=1?a=b&c=d", true},
        {"", false},
        {"https://", false},
        {"http://example.com", false},
        {"market://details?id=com.example.hospital", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://x#Intent;end", false},
        {" https://example.com", false},
        {"https:///no-host", false},
        {"https://exa mple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"quoted\"", false},
        {"https://example.com/`id`", false},
        {"https://example.com/\nSet-Cookie: x", false},
        {std::string("https://example.com/\0x", 21), false},
        {"https://play.google.com@evil.example/", false},
        {"https://example.com:", false},
        {"https://example.com:99999/", false},
        {"https://-example.com/", false},
        {"https://bébé.example/", false},
        {"https://example.com/" + std::string(3000, 'a'), false},
    };
    platform::Runtime rt;
    // The Runtime takes ownership; dev is a borrowed pointer for reading the records.
    auto* dev = rt.addSubsystem(std::make_unique<platform::RecordingDevice>());
    std::vector<std::string> opened;
    std::size_t refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(platform::isHttpsUrl(c.url), c.opens);
        // Read after isHttpsUrl and before openUrl, so the count below covers openUrl alone.
        std::size_t errorsBefore = rt.log().written();
        EXPECT_EQ(platform::device().openUrl(c.url), c.opens);
        if (c.opens) {
            opened.push_back(c.url);
        } else {
            ++refused;
            // ASSERT leaves the test here on a mismatch, so back() below never reads an empty log
            // or an older line.
            ASSERT_EQ(rt.log().written(), errorsBefore + 1);
            const auto& line = rt.log().lines().back();
            EXPECT_EQ(line.level, platform::LogLevel::Error);
            EXPECT_EQ(line.text.find('\n'), std::string::npos);  // one line, even for "\n"
        }
    }
    EXPECT_EQ(dev->openedUrls(), opened);
    EXPECT_EQ(dev->refusedUrls().size(), refused);
}

TEST(Device, ForcedReachabilityWinsUntilCleared) {
    platform::RecordingDevice dev(NetworkReachability::ViaCarrierDataNetwork);
    EXPECT_EQ(dev.reachability(), NetworkReachability::ViaCarrierDataNetwork);
    dev.setForcedReachability(NetworkReachability::NotReachable);
    // Detection changes while the forced value hides it. The new value must still be kept, as
    // clearing the override below reveals the local network, not the initial carrier one.
    dev.setDetectedReachability(NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_EQ(dev.reachability(), NetworkReachability::NotReachable);
    dev.setForcedReachability(std::nullopt);
    EXPECT_EQ(dev.reachability(), NetworkReachability::ViaLocalAreaNetwork);

    for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ViaCarrierDataNetwork,
                   NetworkReachability::ViaLocalAreaNetwork})
        EXPECT_EQ(platform::parseReachability(platform::reachabilityName(r)), r);
    EXPECT_EQ(platform::parseReachability("offline"), std::nullopt);
}

TEST(Device, WithoutADeviceTheGameSeesAnOfflineOneThatOnlyRecords) {
    platform::Runtime rt;
    auto& fallback = platform::device();
    EXPECT_EQ(fallback.reachability(), NetworkReachability::NotReachable);
    fallback.vibrate();
    fallback.quit();
    EXPECT_TRUE(fallback.quitRequested());

    auto* dev = rt.addSubsystem(std::make_unique<platform::RecordingDevice>());
    EXPECT_EQ(&platform::device(), dev);
    // The quit asked of the fallback does not carry over to the device added later.
    EXPECT_FALSE(dev->quitRequested());
}

}  // namespace
