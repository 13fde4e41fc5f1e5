#pragma once
// How the device reaches the network, as the advert manager asks it.
#include <functional>

namespace game {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

using ReachabilityFn = std::function<NetworkReachability()>;

inline bool isReachable(NetworkReachability r) {
    return r != NetworkReachability::NotReachable;
}

}  // namespace game
