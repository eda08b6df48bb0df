// game/meta/UI_CityBuildReward.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class UIPropItemInfo;
class VxLerpBase;
namespace data {
struct BuildingInfo;
}

/// The reward of a finished city: its name and one slot per reward item. Items past the
/// slots are logged and not shown (they are granted all the same by the city panel).
class UI_CityBuildReward : public engine::Component {
    GP_OBJECT(UI_CityBuildReward, engine::Component)

public:
    engine::Ref<VxLerpBase> Animation;
    std::vector<engine::Ref<UIPropItemInfo>> itemInfo;
    engine::Ref<engine::Text> Text_CityName;

    /// Fills `itemInfo` with every reward slot among the children (what authoring stores).
    void SetUp();
    void SetInfo(const data::BuildingInfo& row);

    void Awake() override;
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
