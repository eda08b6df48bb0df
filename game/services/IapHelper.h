// game/services/IapHelper.h
#pragma once
#include "game/services/SdkBaseHelper.h"

namespace game {

/// The purchase helper of the host. Purchases go through the purchase manager; this helper
/// only keeps the host's helper list whole.
class IapHelper : public SdkBaseHelper {
public:
    void Init() override {}
    void OnApplication(bool) override {}
};

}  // namespace game
