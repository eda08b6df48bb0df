/*
 * Turns a bus channel into its name for text output, falling back to the number.
 */
#include "game/framework/NotifyType.h"

#include <array>
#include <string_view>

namespace game {
namespace {

// Indexed by the enum's value, so the order must match NotifyType: kNames[8] is "Msg_GameCmd",
// value 8.
constexpr std::array<std::string_view, 23> kNames = {
    "Msg_None",         "Msg_ProgressObserve", "Msg_Camera",           "Msg_ItemTriggerEvent",
    "Msg_GameUiCmd",    "Msg_AcitveCmd_Show",  "Msg_AcitveCmd_Hide",   "Msg_SceneObject_Replace",
    "Msg_GameCmd",      "Msg_PlayerAni",       "Msg_CameraController", "Msg_Resouce_Load",
    "Msg_LevelCmd",     "Msg_OnUICmd",         "Msg_SoundController",  "Msg_OnLoadingUICmd",
    "Msg_OnMoneyUICmd", "Msg_OnMatChange",     "Msg_PoolRecyleQueue",  "Msg_OnEnergyUICmd",
    "Msg_VedioMode",    "Msg_System",          "Msg_OnTicketUICmd",
};

}  // namespace

std::string NotifyTypeName(NotifyType type) {
    const int value = static_cast<int>(type);
    // The sign is tested before the cast to size_t; 23 or -1 comes out as "23" or "-1".
    if (value >= 0 && value < static_cast<int>(kNames.size()))
        return std::string(kNames[static_cast<size_t>(value)]);
    return std::to_string(value);
}

}  // namespace game
