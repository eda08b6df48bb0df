// game/meta/UIPropBuy.h
#pragma once
#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/UIAnimationRoot.h"

namespace game {

class UIPropItemInfo;
class VxTextNumber;

/// The prop purchase window of the HUD's prop buttons: one prop (the drone, 11, or the time
/// prop, 12) for coins. A purchase grants the prop, then flies its icon to its button.
class UIPropBuy : public UIAnimationRoot {
    GP_OBJECT(UIPropBuy, UIAnimationRoot)

public:
    engine::Ref<UIPropItemInfo> PropItemInfo;  ///< The offer slot.
    engine::Ref<VxTextNumber> Price;
    std::vector<int> Datas;  ///< The offer from the tuning table: item id, count, coin price.
    bool isBuy = false;

    /// The offer of the prop id passed (an int or a PropItemID); any other data has no offer:
    /// refused with a log, and the window closes in the next frame.
    void OnOpen(const std::any& _data = {}) override;
    /// The buy button: pays and grants, both written to disk, or opens the shop when coins
    /// are short.
    void Buy();
    /// After a purchase, the prop's icon flies from the slot ("RefreshProp_SpriteFly").
    void OnCloseAnimationEnd() override;

    /// The offer for a prop id: [item id, count, price]; empty for an id without one or an
    /// offer the tuning table holds incomplete.
    static std::vector<int> OfferFor(int propId);
};

}  // namespace game
