// game/meta/UIShop.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/UIAnimationRoot.h"

namespace game {

class UIShop_GiftView;

/// The shop: the gift packs of the Shop table in a scrolling list, each with a price
/// button per product that starts its purchase.
class UIShop : public UIAnimationRoot {
    GP_OBJECT(UIShop, UIAnimationRoot)

public:
    engine::Ref<UIShop_GiftView> GiftView;

    void OnOpen(const std::any& _data = {}) override;
    /// The list starts at its first row whenever the window opens.
    void OnOpenAnimation() override;
};

}  // namespace game
