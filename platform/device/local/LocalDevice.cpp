/*
 * Works out reachability afresh on each call, from the browser's online flag in an Emscripten
 * build and otherwise by scanning the network interfaces. Nothing is sent, so a positive answer
 * means a usable interface, not that a server answers.
 */
#include "platform/device/local/LocalDevice.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace platform {

NetworkReachability LocalDevice::detectReachability() const {
#ifdef __EMSCRIPTEN__
    // In a page: the browser's own online state, which follows its online and offline events.
    const bool online = EM_ASM_INT({ return navigator.onLine ? 1 : 0; });
    return online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
#else
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // getifaddrs can list an interface without an address; skip it before sa_family is read.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        if (!(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING)) continue;
        int family = i->ifa_addr->sa_family;
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
#endif
}

}  // namespace platform
