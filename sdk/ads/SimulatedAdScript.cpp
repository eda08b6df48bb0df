// sdk/ads/SimulatedAdScript.cpp
#include "sdk/ads/SimulatedAdScript.h"

namespace sdk {

// Ties each setting of the simulated ad network to a text name through the engine's reflection
// macro. The names are separate strings, so renaming a member does not change them, and a new
// member needs its own entry.
GP_REGISTER(SimulatedAdScript, "SimulatedAdScript", "Sdk.SimulatedAdScript") {
    t.Field("loadDelaySeconds", &SimulatedAdScript::loadDelaySeconds)
        .Field("fillFailures", &SimulatedAdScript::fillFailures)
        .Field("displayFailures", &SimulatedAdScript::displayFailures)
        .Field("silent", &SimulatedAdScript::silent)
        .Field("adSeconds", &SimulatedAdScript::adSeconds)
        .Field("autoClose", &SimulatedAdScript::autoClose)
        .Field("rewardOrder", &SimulatedAdScript::rewardOrder)
        .Field("networkName", &SimulatedAdScript::networkName)
        .Field("revenuePerShow", &SimulatedAdScript::revenuePerShow);
}

}  // namespace sdk
