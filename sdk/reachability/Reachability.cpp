// sdk/reachability/Reachability.cpp
#include "sdk/reachability/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <map>

namespace sdk {

using engine::NetworkReachability;

// One usable interface that is not mobile settles the answer at once, whatever the order: "wwan0"
// and "eth0" both up give the local-area network. Carrier data needs every usable interface to be
// mobile.
engine::NetworkReachability Reachability::FromInterfaces(const std::vector<Interface>& interfaces) {
    bool carrier = false;
    for (const auto& i : interfaces) {
        if (!i.up || i.loopback || !i.hasAddress) continue;
        // rfind with position 0 matches only at the start, so this is a prefix test.
        const bool mobile =
            i.name.rfind("wwan", 0) == 0 || i.name.rfind("rmnet", 0) == 0 || i.name.rfind("ppp", 0) == 0;
        if (!mobile) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<Reachability::Interface> Reachability::ReadInterfaces() {
    std::map<std::string, Interface> byName;
    ifaddrs* list = nullptr;
    // A failed read gives an empty list, which FromInterfaces turns into NotReachable.
    if (getifaddrs(&list) != 0) return {};
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        // getifaddrs lists an interface once per address, so entries of one name are merged here.
        Interface& i = byName[a->ifa_name];
        i.name = a->ifa_name;
        i.up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        i.loopback = a->ifa_flags & IFF_LOOPBACK;
        // Only ever set, never cleared: a later entry of another family must not undo an address
        // already found. ifa_addr can be null.
        if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
            i.hasAddress = true;
    }
    freeifaddrs(list);
    std::vector<Interface> out;
    for (auto& [name, i] : byName) out.push_back(i);
    return out;
}

engine::NetworkReachability Reachability::Current() {
    const auto value = override_ ? *override_ : FromInterfaces(ReadInterfaces());
    engine::Application::internetReachability = value;
    return value;
}

}  // namespace sdk
