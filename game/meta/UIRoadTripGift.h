// game/meta/UIRoadTripGift.h
#pragma once
#include "engine/core/Ref.h"
#include "game/framework/UIAnimationRoot.h"
#include "game/meta/UIShop_GiftViewItem.h"

namespace game {

/// The road-trip offer window: the shop's gift 9 alone. No screen of the game opens it; the
/// developer panel can, by its name.
class UIRoadTripGift : public UIAnimationRoot {
    GP_OBJECT(UIRoadTripGift, UIAnimationRoot)

public:
    static constexpr int kGift = 9;

    engine::Ref<UIShop_GiftViewItem> GiftItem;

    void OnOpen(const std::any& _data) override;
};

}  // namespace game
