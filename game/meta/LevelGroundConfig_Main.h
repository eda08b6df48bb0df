// game/meta/LevelGroundConfig_Main.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/LevelGroundConfig.h"

namespace game {

class LevelEvn_ObjRenderBlack;
class LevelGroundCountry;
class SettingNode_Building;

/// The lobby's 3D town: one city per row of the city table, the current one shown with its
/// finished buildings and the one under way; seen through its own camera. A landing hammer
/// makes the building under way pulse.
class LevelGroundConfig_Main : public LevelGroundConfig {
    GP_OBJECT(LevelGroundConfig_Main, LevelGroundConfig)

public:
    static constexpr float kPulse = 0.075f;     ///< The pulse's extra scale.
    static constexpr float kPulseSpeed = 22;    ///< Pulse phase per second of frame time.

    std::vector<engine::Ref<LevelGroundCountry>> Countrys;
    float tick = 0;  ///< Pulse phase, 0 … π.

    /// Shows the current city (clamped) as the node has it; with every city built, the last
    /// city complete. The other cities are hidden.
    void UpdateInfo(const SettingNode_Building& node);
    /// A hammer landed: the building under way stands at the node's percent and pulses.
    void RefreshInfo(const SettingNode_Building& node);
    LevelEvn_ObjRenderBlack* GetCurrentBuilding(const SettingNode_Building& node) const;
    /// The fill line of the building under way, in world space and on the screen (pixels
    /// from the bottom left, through the town camera).
    engine::Vector3 GetPercentWorldPos(const SettingNode_Building& node) const;
    engine::Vector3 GetPercentScreenPos(const SettingNode_Building& node) const;

private:
    int CityIndex(const SettingNode_Building& node) const;
    LevelGroundCountry* City(int index) const;
};

}  // namespace game
