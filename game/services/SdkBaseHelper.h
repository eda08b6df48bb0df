// game/services/SdkBaseHelper.h
#pragma once

namespace game {

/// Base of the service helpers the SDK host builds (analytics, ads, purchases).
class SdkBaseHelper {
public:
    virtual ~SdkBaseHelper() = default;
    virtual void Init() = 0;
    /// The app goes to the background (true) or comes back (false).
    virtual void OnApplication(bool isPause) = 0;
};

}  // namespace game
