// game/meta/UIRoadMap_GoldChest.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/VxTextNumber.h"

namespace game {

class SettingNode_RoadMap;

/// The golden pass's coin chest: coins for every road-map level reached since its last
/// claim, paid only with the pass.
class UIRoadMap_GoldChest : public engine::Component {
    GP_OBJECT(UIRoadMap_GoldChest, engine::Component)

public:
    static constexpr float kCountDownSeconds = 0.25f;

    engine::Ref<engine::Image> IcoLock;
    engine::Ref<engine::Button> Get;
    engine::Ref<VxTextNumber> MoneyText;
    engine::Ref<engine::Image> BoxImg;

    /// The chest sprite, the lock and the amount from the node; an amount below 0 (a new season
    /// before the level catches up with the last claim) shows 0.
    void Init(SettingNode_RoadMap* node);
    /// Pays the amount shown (nothing at 0), moves the claim mark to the level and saves both.
    void OnGet();
    /// Coins for the levels reached since the last claim; 0 when that is none or fewer.
    int Amount() const;

    bool WantsUpdate() const override { return false; }

private:
    SettingNode_RoadMap* node_ = nullptr;
};

}  // namespace game
