// game/data/GameHelper.h
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/PropertySheet.h"
#include "game/data/LevelType.h"
#include "game/data/PropItemID.h"

namespace engine {
class Sprite;
class SpriteAtlas;
class Transform;
using MaterialPropertyBlock = PropertySheet;
}

namespace game {
namespace data {
struct Level_Boss_Reward;
}

class PoolNode;
class TimerCountdown;

/// The rules that change coins, energy and tickets, with the boot-time read of the player
/// state from the key-value store, and the small level helpers the level flow and the
/// screens share. A rule with isSave writes its key into the store (memory); the disk sees
/// it at the next flush.
class GameHelper {
public:
    // --- Player state (GameDefine) in the key-value store ---

    /// Reads the old level counters, coins, energy (default: the cap at that moment) and
    /// tickets, then the switches.
    static void ReadData();
    static void ReadGameSetting();
    static void SaveGameSetting();
    /// Sets the energy caps from the tuning table and the cap index from the golden pass.
    /// False, with an error, when the tuning table is missing (the caps stay).
    static bool InitData();
    /// The energy start-up: InitData, then the "Power" countdown's registration with its
    /// catch-up under those caps, then the regeneration check. The boot step calls this
    /// once the setting nodes are in, in place of registering the countdown before the
    /// caps are known.
    static bool InitPower(TimerCountdown& ticker);
    static void SavePlayerData();
    static void SavePlayerId() {}

    static void AddMoney(int count, bool isSave);
    /// False and no change when the coins do not cover the count.
    static bool UseMoney(int count, bool isSave);

    /// Adds (or takes) energy within 0..cap and starts or stops the regeneration countdown.
    static void UpdatePower(int number, bool isSave);
    /// True without change while energy is unlimited; false at 0 energy.
    static bool UsePower(bool isSave);
    static bool CanUsePower();
    /// True while the player setting's unlimited-energy deadline lies in the future.
    static bool IsPowerUnlimit();
    /// Starts the regeneration countdown when energy is below the cap and it is not
    /// running, stops it at or above the cap; the energy itself is never changed.
    static void CheckPowerRegen();

    static void UpdateTicket(int number, bool isSave);
    /// True without change while tickets are unlimited; false at 0 tickets.
    static bool UseTicket(bool isSave);

    /// Copies the current type's next level id into its last entered id when they differ.
    static void CheckLevelProgress();
    /// Reads an int array under the key into `array`: none stored gives `length` zeros, a
    /// shorter one is lengthened with zeros.
    static void CreateChildData(std::vector<int>& array, std::string_view key, int length);

    // --- Level labels and analytics ---

    /// "Level_" and the current level type's name.
    static std::string GetLevelKey();
    /// The current type's last entered level id.
    static int GetLevel();
    /// "L_0007"; for Calendar levels "L_{month}_{day}" from the id's two bytes, each plus 1.
    static std::string LevelFormat(int level);
    static void OnCustomLevelEvent(std::string_view event);
    static void OnCustomLevelEvent_Params(std::string_view event, std::string_view flag);
    static void OnCustomEvent(std::string_view event, std::string_view flag,
                              const std::map<std::string, std::string>& params);
    static void OnCustomLevelEnter();
    static void OnCustomLevelBegin();
    static void OnCustomLevelSuccess();
    static void OnCustomLevelFail(std::string_view reason);
    static void OnCustomLevelPassByDay();
    static void OnLevelBegin();
    static void OnLevelComplete();
    static void OnLevelFail();

    // --- Numbers, items, level sets and scenes ---

    static constexpr std::string_view NumberConvert_EN[] = {"", "K", "M", "B", "T", "Qa", "Qi", "Sx"};
    /// Divides by `step` while the value is at least `step` and a bigger suffix is left,
    /// then formats with `format` and appends the suffix: 12345, "0.#" gives "12.3K".
    static std::string NumberFormat(float value, std::span<const std::string_view> suffixes, int step,
                                    std::string_view format);
    static std::string NumberFormatByFlag(float value, std::string_view format);

    /// The icon's sprite name from the PropItemIcon table; empty, with an error, for a
    /// type without a row.
    static std::string GetPropItemIconName(PropItemID type);
    /// For coins a sprite chosen by the amount; else the table's.
    static std::string GetPropItemIconName(PropItemID type, int count);
    /// The sprite of that name in the item atlas "Texture/PropItem" of the texture cache
    /// group; null, with a warning, when the atlas or the sprite is missing.
    static std::shared_ptr<engine::Sprite> GetPropItemIcon(PropItemID type);
    /// The item atlas "Texture/PropItem" as the texture cache group keeps it; null when absent.
    static const engine::SpriteAtlas* GetPropItemAtlas();
    static std::shared_ptr<engine::Sprite> GetPropItemIcon(PropItemID type, int count);
    static std::string GetPropItemString(PropItemID type, int count);

    /// The level-set asset name of the type.
    static std::string_view GetFileName(LevelType type);
    /// Loads the scene "Game" now; false when it cannot be loaded.
    static bool LoadLevel();
    /// Loads "Game" asynchronously; the callback runs when it is in.
    static bool LoadLevelAsync(std::function<void()> callback);
    static bool RealodLevel();
    /// The camera's vertical field of view widened for screens narrower than 9:16.
    static float CalcCamerafieldOfView(float fieldOfView, float screenWidth, float screenHeight);
    /// The same for the current screen (engine::Screen).
    static float CalcCamerafieldOfView(float fieldOfView);
    static bool CanBossLevel();
    /// The reward row of a boss level (level < 0: the next boss level): Boss_Reward at
    /// Boss_Order[level mod its length] - 1. Null, with an error, when the table, the order
    /// or the row is missing.
    static const data::Level_Boss_Reward* GetBossReward(int level);
    /// The list index of a design id in the type's level set, taken from the object cache
    /// (the set must offer ILevelDesignIndex); -1, with an error, when the set is not cached.
    static int DesignId2Index(LevelType type, int designId);
    /// The object-cache key of the type's level set.
    static std::string_view LevelSetCacheKey(LevelType type);

    // --- Pooled effects and render helpers ---

    /// A free node of the path from the level-scene pool, placed at the world position;
    /// null (nothing placed) when the pool has none free or there is no pool.
    static PoolNode* CreateEffect(std::string_view path, const engine::Vector3& position);
    /// The same, parented to `parent` without keeping its world position.
    static PoolNode* CreateEffect(std::string_view path, engine::Transform* parent);
    /// The same, parented, at a local position.
    static PoolNode* CreateEffect(std::string_view path, engine::Transform* parent, const engine::Vector3& localPosition);
    /// A routine that waits `seconds` of scaled game time, then runs CreateEffect(path,
    /// position); start it with engine::StartTask.
    static engine::Task DelayToCreateEffect(std::string path, engine::Vector3 position, float seconds);
    /// A new per-object property block with the colour property set.
    static engine::MaterialPropertyBlock CreateMaterialPropertyBlockByColor(std::string_view propertyName,
                                                                            const engine::Color& color);

    /// The haptics switch read from "ShakeSetting"; the haptics controller reads it.
    static inline bool vibrate = true;

    /// An atlas of the texture cache group: the boot keeps each as a loaded asset, code may
    /// keep the atlas itself; null when the cache holds no atlas under the path.
    static const engine::SpriteAtlas* GetCachedAtlas(std::string_view path);

    static constexpr std::string_view kAtlasPropItem = "Texture/PropItem";
    static constexpr std::string_view kAtlasBox = "Texture/BoxTexture";
    static constexpr std::string_view kGameScene = "Game";
};

}  // namespace game
