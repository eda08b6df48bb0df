// game/data/ShopServices.cpp
#include "game/data/ShopServices.h"

#include "game/framework/VxDebug.h"

namespace game {

namespace {
/// Before the service layer runs: nothing to listen to and no banner to hide.
class NeutralShopServices : public ShopServices {
public:
    void AddListener(IIAPResult*) override { VxDebug::Warnning("## Shop: no purchase manager to listen to"); }
    void RemoveListener(IIAPResult*) override {}
    void HideBanner() override { VxDebug::Info("## Shop: no ad service to hide the banner"); }
};

ShopServices* installed = nullptr;

/// Never destroyed: setting nodes held by static singletons reach it while the program ends.
ShopServices& Neutral() {
    static ShopServices* neutral = new NeutralShopServices();
    return *neutral;
}
}  // namespace

ShopServices& ShopServices::Current() { return installed ? *installed : Neutral(); }

ShopServices* ShopServices::Install(ShopServices* services) {
    ShopServices* previous = installed;
    installed = services;
    return previous;
}

}  // namespace game
