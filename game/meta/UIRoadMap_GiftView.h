// game/meta/UIRoadMap_GiftView.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/VxLerpGroup.h"
#include "game/meta/UIShop_GiftViewItem.h"
#include "game/ui/VxTextNumber.h"

namespace game {

class SettingNode_RoadMap;

/// The golden-pass offer: the two pass gifts of the shop, what the pass gives and how long
/// the season has left. Hidden until the player asks for it.
class UIRoadMap_GiftView : public engine::Component {
    GP_OBJECT(UIRoadMap_GiftView, engine::Component)

public:
    static constexpr int kLeftGift = 10;
    static constexpr int kRightGift = 11;
    static constexpr float kShowSeconds = 0.35f;

    engine::Ref<VxLerpGroup> Animation;
    engine::Ref<engine::Text> GoldenPass_PowerDesc;
    std::vector<engine::Ref<VxTextNumber>> Ultimate_JumpLevels;
    engine::Ref<UIShop_GiftViewItem> IapItem_Left;
    engine::Ref<UIShop_GiftViewItem> IapItem_Right;
    engine::Ref<engine::Text> Text_Timer;

    /// Fills the gifts, the texts and the jump labels from the node and hides the panel.
    void Init(const SettingNode_RoadMap* node);
    /// Shows the panel and plays its animation in.
    void Show();

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
