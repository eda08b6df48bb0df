// game/data/GameHelperLevel.cpp
// GameHelper's level labels, level analytics, short numbers, item icons, level sets and
// scene loading.
#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/format/Format.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "game/data/DataTables.h"
#include "game/data/GameDataAccess.h"
#include "game/data/Level.h"
#include "game/data/GameDefine.h"
#include "game/data/GameHelper.h"
#include "game/data/LevelAnalytics.h"
#include "game/data/LevelSetting.h"
#include "game/foundation/DateHelper.h"
#include "game/foundation/FrameworkTools.h"
#include "game/foundation/TimeTools.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/VxDebug.h"

namespace game {

// --- Level labels and analytics ---

std::string GameHelper::GetLevelKey() {
    return "Level_" + std::string(LevelTypeName(LevelSetting::Type()));
}

int GameHelper::GetLevel() { return LevelSetting::GetInstance()->GetCurrentLevelLastId(); }

// The format follows the level type selected at the time of the call, not anything in the id, so
// the same number reads differently once the type changes.
std::string GameHelper::LevelFormat(int level) {
    if (LevelSetting::Type() == LevelType::Calendar) {
        int month = 0, day = 0;
        // Both parts come out counted from 0, hence the plus 1 below: month 2 and day 14 give
        // "L_03_15".
        FrameworkTools::DetachInt(level, month, day);
        return engine::Format("L_{0:D2}_{1:D2}", month + 1, day + 1);
    }
    return engine::Format("L_{0:D4}", level);
}

void GameHelper::OnCustomLevelEvent(std::string_view event) {
    LevelAnalytics::Current().OnEvent(event, GetLevelKey(), LevelFormat(GetLevel()));
}

void GameHelper::OnCustomLevelEvent_Params(std::string_view event, std::string_view flag) {
    // Here the level key and the plain number form one string, without LevelFormat's "L_" or its
    // calendar split: level 7 gives the key followed by "_0007".
    LevelAnalytics::Current().OnEvent(event, engine::Format("{0}_{1:D4}", GetLevelKey(), GetLevel()), flag);
}

void GameHelper::OnCustomEvent(std::string_view event, std::string_view flag,
                               const std::map<std::string, std::string>& params) {
    LevelAnalytics::Current().OnEvent(event, flag, params);
}

void GameHelper::OnCustomLevelEnter() {
    OnCustomLevelEvent("Level_Enter");
    LevelSetting& levels = *LevelSetting::GetInstance();
    // This id only decides whether the entry is a first one; the label in both events comes from
    // GetLevel, the last entered id.
    int current = levels.GetCurrentLevelId();
    // The stored id is a high-water mark for each type. With 4 stored, entering 5 also sends
    // "Level_Once_Enter" and stores 5; entering 5 again, or going back to 3, sends only
    // "Level_Enter".
    if (levels.GetLevelOnceBeginId(levels.type) < current) {
        OnCustomLevelEvent("Level_Once_Enter");
        levels.SetLevelOnceBeginId(levels.type, current, true);
    }
}

void GameHelper::OnCustomLevelBegin() { OnCustomLevelEvent("Level_Start"); }
void GameHelper::OnCustomLevelSuccess() { OnCustomLevelEvent("Level_Victory"); }

// The argument order differs from the other level events: the level key becomes part of the event
// name, the level label takes second place and the reason comes last.
void GameHelper::OnCustomLevelFail(std::string_view reason) {
    LevelAnalytics::Current().OnEvent(GetLevelKey() + "_Fail", LevelFormat(GetLevel()), reason);
}

void GameHelper::OnCustomLevelPassByDay() {
    // Must come before the next line, which dereferences the shared instance without a check.
    DateHelper::CreateInstance();
    int64_t day = DateHelper::I->GetDayNumber();
    // Day 3 sends "Level_Pass_D3"; from day 16 on nothing is sent.
    if (day <= 15) OnCustomLevelEvent(engine::Format("Level_Pass_D{0}", day));
}

// Begin, complete and fail build the same label, level key plus "_" plus level label, so the three
// reports of one level carry the same name. Change them together.
void GameHelper::OnLevelBegin() { LevelAnalytics::Current().OnLevelBegin(GetLevelKey() + "_" + LevelFormat(GetLevel())); }
void GameHelper::OnLevelComplete() {
    LevelAnalytics::Current().OnLevelComplete(GetLevelKey() + "_" + LevelFormat(GetLevel()));
}
void GameHelper::OnLevelFail() {
    LevelAnalytics::Current().OnLevelFail(GetLevelKey() + "_" + LevelFormat(GetLevel()), "Fail");
}

// --- Short numbers ---

std::string GameHelper::NumberFormat(float value, std::span<const std::string_view> suffixes, int step,
                                     std::string_view format) {
    size_t i = 0;
    // Index of the biggest suffix. The empty case is split off because size() - 1 would wrap
    // around on an unsigned zero.
    const size_t last = suffixes.empty() ? 0 : suffixes.size() - 1;
    // A step of 1 never shrinks the value, a step of 0 divides by zero and infinity stays
    // infinite, so such input skips the scaling and keeps index 0.
    if (step > 1 && std::isfinite(value)) {
        // With step 1000, 2500000 becomes 2500 at index 1, then 2.5 at index 2, which is "M".
        // Negative values never enter the loop, and a value too big for the last suffix simply
        // keeps more digits.
        while (value >= static_cast<float>(step) && i < last) {
            value /= static_cast<float>(step);
            ++i;
        }
    }
    std::string text = engine::FormatValue(value, format);
    if (!suffixes.empty()) text += suffixes[i];
    return text;
}

std::string GameHelper::NumberFormatByFlag(float value, std::string_view format) {
    return NumberFormat(value, NumberConvert_EN, 1000, format);
}

// --- Items ---

std::string GameHelper::GetPropItemIconName(PropItemID type) {
    return GameDataAccess::PropItemIconTexture(type, "GameHelper.GetPropItemIcon");
}

std::string GameHelper::GetPropItemIconName(PropItemID type, int count) {
    if (type != PropItemID::Money) return GetPropItemIconName(type);
    // The tests run upward, so each upper bound closes a band that starts just after the previous
    // one: 99 gives "ico_money", 100 and 250 give "Coin1", 251 gives "Coin2", 1501 to 1600 give
    // "Coin3", and 12501 gives "Coin6". Zero and negative amounts end in the first band. A new
    // band has to be inserted in order.
    if (count < 100) return "ico_money";
    if (count <= 250) return "Coin1";
    if (count <= 750) return "Coin2";
    if (count <= 1500) return "bundle_money_0";
    if (count <= 1600) return "Coin3";
    if (count <= 2500) return "bundle_money_1";
    if (count <= 4000) return "bundle_money_2";
    if (count <= 5000) return "Coin4";
    if (count <= 12500) return "Coin5";
    return "Coin6";
}

const engine::SpriteAtlas* GameHelper::GetCachedAtlas(std::string_view path) {
    CacheGroup* textures = CacheManager::Texture();
    if (!textures) return nullptr;
    const std::string key(path);
    try {
        // An entry that is an asset but no sprite atlas gives null at once. The second read, for
        // an atlas stored as itself, runs only when this one throws bad_cast.
        if (const engine::Asset* asset = textures->GetObject<engine::Asset>(key))
            return dynamic_cast<const engine::SpriteAtlas*>(asset);
        return nullptr;
    } catch (const std::bad_cast&) {
    }
    try {
        return textures->GetObject<engine::SpriteAtlas>(key);
    } catch (const std::bad_cast&) {
        return nullptr;
    }
}

namespace {
// Shared last step of both GetPropItemIcon overloads. An empty name returns null without a
// warning, since the name lookup has already reported the type that has no row.
std::shared_ptr<engine::Sprite> SpriteFromItemAtlas(const std::string& name) {
    if (name.empty()) return nullptr;
    const engine::SpriteAtlas* atlas = GameHelper::GetPropItemAtlas();
    if (!atlas) {
        VxDebug::Warnning("GameHelper.GetPropItemIcon: the atlas \"" + std::string(GameHelper::kAtlasPropItem) +
                          "\" is not in the texture cache");
        return nullptr;
    }
    auto sprite = atlas->GetSprite(name);
    if (!sprite)
        VxDebug::Warnning("GameHelper.GetPropItemIcon: no sprite \"" + name + "\" in \"" +
                          std::string(GameHelper::kAtlasPropItem) + "\"");
    return sprite;
}
}  // namespace

const engine::SpriteAtlas* GameHelper::GetPropItemAtlas() {
    return GetCachedAtlas(kAtlasPropItem);
}

std::shared_ptr<engine::Sprite> GameHelper::GetPropItemIcon(PropItemID type) {
    return SpriteFromItemAtlas(GetPropItemIconName(type));
}

std::shared_ptr<engine::Sprite> GameHelper::GetPropItemIcon(PropItemID type, int count) {
    return SpriteFromItemAtlas(GetPropItemIconName(type, count));
}

// The text depends on what the count means for the type. With a count of 3, RemoveAds shows
// nothing, Prop_UAV shows "x3" and a type without its own case shows "3"; Power_InfinityInTime
// treats the count as a duration and formats it as time.
std::string GameHelper::GetPropItemString(PropItemID type, int count) {
    switch (type) {
        case PropItemID::RemoveAds:
        case PropItemID::GoldenPass:
        case PropItemID::RoadMap_JumpLevel: return {};
        case PropItemID::Prop_UAV:
        case PropItemID::Prop_Random: return engine::Format("x{0}", count);
        case PropItemID::Power_InfinityInTime: return TimeTools::Time2Snap(count);
        default: return engine::Format("{0}", count);
    }
}

// --- Level sets and scenes ---

std::string_view GameHelper::GetFileName(LevelType type) {
    switch (type) {
        case LevelType::Calendar: return "Calendar_Level_Config";
        case LevelType::Challenge: return "Challenge_Level_Config";
        case LevelType::Boss: return "Boss_Level_Config";
        case LevelType::Mutistory: return "Multistorey_Level_Config";
        case LevelType::Country: return "Country_Level_Config";
        default: return "All_Level_Config";
    }
}

bool GameHelper::LoadLevel() {
    bool loaded = engine::SceneManager::Get().LoadScene(std::string(kGameScene));
    if (!loaded) VxDebug::Error("GameHelper.LoadLevel: the scene \"Game\" could not be loaded");
    return loaded;
}

bool GameHelper::LoadLevelAsync(std::function<void()> callback) {
    auto op = engine::SceneManager::Get().LoadSceneAsync(std::string(kGameScene));
    // No operation means the load did not start; the callback is dropped and will not run, so the
    // caller has to act on the false result.
    if (!op) {
        VxDebug::Error("GameHelper.LoadLevelAsync: the scene \"Game\" could not be loaded");
        return false;
    }
    // An empty callback is not attached, because calling an empty std::function throws. The true
    // returned below means only that loading has begun; completion is signalled through this
    // handler.
    if (callback) op->completed = [cb = std::move(callback)](engine::AsyncOperation&) { cb(); };
    return true;
}

// Reloads whichever scene is active, by its name, rather than kGameScene. Failure is reported only
// through the return value.
bool GameHelper::RealodLevel() {
    engine::Scene* active = engine::SceneManager::Get().GetActiveScene();
    if (!active) return false;
    return engine::SceneManager::Get().LoadScene(active->name());
}

float GameHelper::CalcCamerafieldOfView(float fieldOfView, float screenWidth, float screenHeight) {
    // Keeps the divisions below away from a zero height or width; the angle is then returned
    // unchanged.
    if (screenWidth <= 0 || screenHeight <= 0) return fieldOfView;
    // Scales the angle itself by the ratio of 9:16 to the screen's aspect. At 1080x2340 an angle
    // of 60 becomes about 73.1; at 1536x2048 it would shrink to 45, and the max below keeps it at
    // 60.
    float fov = fieldOfView * (1080.0f / 1920.0f) / (screenWidth / screenHeight);
    return std::max(fov, fieldOfView);
}

float GameHelper::CalcCamerafieldOfView(float fieldOfView) {
    return CalcCamerafieldOfView(fieldOfView, static_cast<float>(engine::Screen::width),
                                 static_cast<float>(engine::Screen::height));
}

// Only the sign of the progress value counts: -1 allows the boss level, 0 does not.
bool GameHelper::CanBossLevel() { return GameDefine::level_progress < 0; }

const data::Level_Boss_Reward* GameHelper::GetBossReward(int level) {
    const data::Level* table = data::DataTables::GetInstance()->Get<data::Level>();
    if (!table) return nullptr;
    if (level < 0) level = LevelSetting::GetInstance()->GetLevelId(LevelType::Boss);
    // The level is tested again because the id just read from the settings may be negative too,
    // and an empty order would make the modulo below divide by zero.
    if (table->Boss_Order.empty() || level < 0) {
        VxDebug::Error("GameHelper.GetBossReward: no Boss_Order entry for boss level " + std::to_string(level));
        return nullptr;
    }
    // Boss_Order counts reward rows from 1, and levels past its end start over. With an order of
    // 2, 1, 3, level 4 takes index 1, reads 1 and lands on row 0.
    int row = table->Boss_Order[static_cast<size_t>(level) % table->Boss_Order.size()] - 1;
    // The sign is checked before the cast, since -1, from an order value of 0, would turn into a
    // huge unsigned number. The message adds the 1 back to show the number as the table has it.
    if (row < 0 || static_cast<size_t>(row) >= table->Boss_Reward.size()) {
        VxDebug::Error("GameHelper.GetBossReward: Level.Boss_Order names reward row " + std::to_string(row + 1) +
                       ", Boss_Reward has " + std::to_string(table->Boss_Reward.size()));
        return nullptr;
    }
    // Points into the table itself, so it must not be freed and holds only as long as the table's
    // rows stay in place.
    return &table->Boss_Reward[static_cast<size_t>(row)];
}

}  // namespace game
