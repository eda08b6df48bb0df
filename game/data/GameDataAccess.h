// game/data/GameDataAccess.h
#pragma once
#include <string>

#include "game/data/GameConfig.h"
#include "game/data/PropItemID.h"

namespace game {

class SettingNode_PlayerSetting;

/// The table and setting-node lookups of the player-state rules, each checked: a missing
/// table or row is logged with the caller's name and reported as null or empty.
struct GameDataAccess {
    /// The tuning record; null (logged) when the table is not loaded.
    static const data::GameConfig* Config(const char* caller);
    /// The PropItemIcon row's sprite name; empty (logged) without a row for the type.
    static std::string PropItemIconTexture(PropItemID type, const char* caller);
    /// The player node of the registry; null before it is registered.
    static SettingNode_PlayerSetting* Player();
    /// Whether the road-map golden pass is owned, as the save file holds it.
    static bool IsGoldenActive();
};

}  // namespace game
