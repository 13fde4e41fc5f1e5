#pragma once
// A device for tests: it records every request (the lists and counters of Device) and does
// nothing else. Its "detected" network is whatever the test sets.
#include "platform/device/Device.h"

namespace platform {

class RecordingDevice : public Device {
  public:
    explicit RecordingDevice(
        NetworkReachability detected = NetworkReachability::ViaLocalAreaNetwork)
        : detected_(detected) {}

    // What the device reports when nothing is forced.
    void setDetectedReachability(NetworkReachability r) { detected_ = r; }

  protected:
    NetworkReachability detectReachability() const override { return detected_; }

  private:
    NetworkReachability detected_;
};

}  // namespace platform
