/*
 * Shows the town's current city and animates the building under way. UpdateInfo picks the city
 * from the node, hides the others and hands the build progress to LevelGroundCountry; RefreshInfo
 * then changes just the current building. The queries find that building through the same clamped
 * city index, so they agree with what is shown.
 */
#include "game/meta/LevelGroundConfig_Main.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "game/data/SettingNode_Building.h"
#include "game/meta/LevelEvn_ObjRenderBlack.h"
#include "game/meta/LevelGroundCountry.h"

namespace game {

GP_REGISTER(LevelGroundConfig_Main, "LevelGroundConfig_Main", "LevelGroundConfig_Main") {
    t.Field("camera", &LevelGroundConfig_Main::camera).Field("Countrys", &LevelGroundConfig_Main::Countrys);
}

int LevelGroundConfig_Main::CityIndex(const SettingNode_Building& node) const {
    // The shorter of the two lists sets the limit: 3 cities, 5 data rows and a CityId of 4 give
    // index 2. If either is empty the index is 0, and City returns null when there is no such
    // city.
    const int cities = static_cast<int>(std::min(Countrys.size(), node.Data.size()));
    return std::clamp(node.CityId, 0, std::max(0, cities - 1));
}

LevelGroundCountry* LevelGroundConfig_Main::City(int index) const {
    return index >= 0 && index < static_cast<int>(Countrys.size()) ? Countrys[static_cast<size_t>(index)].get()
                                                                   : nullptr;
}

void LevelGroundConfig_Main::UpdateInfo(const SettingNode_Building& node) {
    tick = 0;
    const int c = CityIndex(node);
    for (int i = 0; i < static_cast<int>(Countrys.size()); ++i)
        if (LevelGroundCountry* city = City(i)) city->gameObject()->SetActive(i == c);
    LevelGroundCountry* city = City(c);
    if (!city) return;
    if (node.isAllComplete())
        city->UpdateInfo(node.BuildIdMax(), 1);
    else
        city->UpdateInfo(node.BuildId, node.Percent());
}

LevelEvn_ObjRenderBlack* LevelGroundConfig_Main::GetCurrentBuilding(const SettingNode_Building& node) const {
    const LevelGroundCountry* city = City(CityIndex(node));
    return city ? city->Building(node.BuildId) : nullptr;
}

void LevelGroundConfig_Main::RefreshInfo(const SettingNode_Building& node) {
    LevelEvn_ObjRenderBlack* building = GetCurrentBuilding(node);
    if (!building) return;
    building->set_Percent(node.Percent());
    // The phase runs from 0 to π, so the scale rises from 1 to 1.075 and falls back. At 22 a
    // second one pulse takes about 0.14 seconds.
    const float s = 1 + kPulse * engine::Mathf::Clamp01(std::sin(tick));
    building->transform()->set_localScale({s, s, s});
    // The phase advances only when this method is called, so a smooth pulse needs a call each
    // frame.
    tick += kPulseSpeed * engine::Time::deltaTime;
    if (tick >= std::numbers::pi_v<float>) tick = 0;
}

engine::Vector3 LevelGroundConfig_Main::GetPercentWorldPos(const SettingNode_Building& node) const {
    const LevelGroundCountry* city = City(CityIndex(node));
    return city ? city->GetPercentPos(node.BuildId, node.Percent()) : transform()->position();
}

engine::Vector3 LevelGroundConfig_Main::GetPercentScreenPos(const SettingNode_Building& node) const {
    const engine::Vector3 world = GetPercentWorldPos(node);
    return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace game
