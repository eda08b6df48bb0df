/*
 * Checks how a list of network interfaces is reduced to one reachability value, and how a forced
 * value takes the place of the machine's own state and reaches the engine's global field.
 */
#include <gtest/gtest.h>

#include "sdk/reachability/Reachability.h"

namespace sdk {
namespace {

using engine::NetworkReachability;

// An interface counts when its first and third flags are true and its second is false, so "lo"
// does not count although it has all three set. "wwan0" alone means carrier data, but a usable
// "wlan0" beside it wins.
TEST(Reachability, InterfacesGiveTheReachability) {
    using I = Reachability::Interface;
    struct Case {
        std::vector<I> interfaces;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {{}, NetworkReachability::NotReachable},
        {{I{"lo", true, true, true}}, NetworkReachability::NotReachable},
        {{I{"eth0", false, false, true}}, NetworkReachability::NotReachable},
        {{I{"eth0", true, false, false}}, NetworkReachability::NotReachable},
        {{I{"wwan0", true, false, true}}, NetworkReachability::ReachableViaCarrierDataNetwork},
        {{I{"wwan0", true, false, true}, I{"wlan0", true, false, true}},
         NetworkReachability::ReachableViaLocalAreaNetwork},
        {{I{"eth0", true, false, true}}, NetworkReachability::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases) EXPECT_EQ(Reachability::FromInterfaces(c.interfaces), c.expected);
}

TEST(Reachability, OverrideWinsAndIsPublished) {
    Reachability::Override(NetworkReachability::NotReachable);
    EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Application::internetReachability, NetworkReachability::NotReachable);
    // An empty optional lifts the override, so the call below looks at the real machine.
    Reachability::Override(std::nullopt);
    Reachability::Current();  // reads the machine; whatever it is, it must not crash
    // Leaves the global at a fixed value, so later tests do not depend on the override or on this
    // machine's network.
    engine::Application::internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace
}  // namespace sdk
