// game/data/ShopServices.h
#pragma once

namespace game {

class IIAPResult;

/// What the shop node asks of the service layer above it: to be told purchase results,
/// and to take the banner away once ads are removed. The SDK host installs the purchase
/// manager's implementation when it starts; until then the neutral one logs each request.
class ShopServices {
public:
    virtual ~ShopServices() = default;
    /// Adds a purchase-result listener (IAPTools.AddListener).
    virtual void AddListener(IIAPResult* listener) = 0;
    /// Removes the listener's first registration (IAPTools.RemoveListener).
    virtual void RemoveListener(IIAPResult* listener) = 0;
    /// Hides the banner ad (PellAdHelper.HideBanner).
    virtual void HideBanner() = 0;

    /// The installed implementation, else the neutral one.
    static ShopServices& Current();
    /// Installs an implementation (not owned); null goes back to the neutral one. Returns
    /// the previous one.
    static ShopServices* Install(ShopServices* services);
};

}  // namespace game
