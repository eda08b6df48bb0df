// sdk/reachability/Reachability.h
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"

namespace sdk {

/// The phone's network reachability, read on a desktop from the machine's interfaces: an
/// interface that is up and running with an address, other than loopback, makes the
/// network reachable; mobile-broadband names ("wwan", "rmnet", "ppp") count as carrier
/// data, the rest as a local-area network. Tests override the answer.
class Reachability {
public:
    struct Interface {
        std::string name;
        bool up = false;
        bool loopback = false;
        bool hasAddress = false;
    };

    /// The override when set, else what the interfaces say; also stored in
    /// engine::Application::internetReachability.
    static engine::NetworkReachability Current();
    static void Override(std::optional<engine::NetworkReachability> value) { override_ = value; }

    /// The reachability a set of interfaces gives.
    static engine::NetworkReachability FromInterfaces(const std::vector<Interface>& interfaces);
    /// The machine's interfaces now.
    static std::vector<Interface> ReadInterfaces();

private:
    static inline std::optional<engine::NetworkReachability> override_;
};

}  // namespace sdk
