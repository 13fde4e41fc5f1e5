#pragma once
// The device on this machine: reachability from the network interfaces, links and the screen's
// sleep time-out handed to hooks that the windowed app fills in (see sdl/SdlDeviceServices.h).
// Without hooks (headless runs, tools) links are only recorded and logged. A desktop has no
// vibrator, so vibration is only counted.
#include <functional>
#include <string>

#include "platform/device/Device.h"

namespace platform {

class LocalDevice : public Device {
  public:
    using LinkOpener = std::function<void(const std::string& url)>;
    using SleepApplier = std::function<void(SleepTimeout)>;

    void setLinkOpener(LinkOpener f) { linkOpener_ = std::move(f); }
    void setSleepApplier(SleepApplier f) { sleepApplier_ = std::move(f); }

  protected:
    // Reachable through the local network when an interface other than loopback is up and has
    // an address; a desktop has no carrier network.
    NetworkReachability detectReachability() const override;
    void launchUrl(const std::string& url) override {
        if (linkOpener_) linkOpener_(url);
    }
    void applySleepTimeout(SleepTimeout t) override {
        if (sleepApplier_) sleepApplier_(t);
    }

  private:
    LinkOpener linkOpener_;
    SleepApplier sleepApplier_;
};

}  // namespace platform
