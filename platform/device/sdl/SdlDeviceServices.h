#pragma once
// Hands the local device's links and screen sleep time-out to SDL: links go to the desktop's
// browser (only when a real video driver runs, never under the dummy or offscreen drivers), and
// "never sleep" holds the screen saver off while the game runs.
#include "platform/device/local/LocalDevice.h"

namespace platform {

void attachSdlDeviceServices(LocalDevice& device);

}  // namespace platform
