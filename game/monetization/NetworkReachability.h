#pragma once
// How the device reaches the network, as the advert manager asks it.
#include <functional>

#include "platform/device/Device.h"

namespace game {

using NetworkReachability = platform::NetworkReachability;

using ReachabilityFn = std::function<NetworkReachability()>;

inline bool isReachable(NetworkReachability r) {
    return r != NetworkReachability::NotReachable;
}

}  // namespace game
