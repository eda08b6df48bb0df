// game/gameplay/GameResLoader.cpp
#include "game/gameplay/GameResLoader.h"

#include "game/gameplay/UIBootError.h"

#include <typeinfo>

#include "game/data/CarAssets.h"
#include "game/data/DataTables.h"
#include "game/data/GameHelper.h"
#include "game/data/Level.h"
#include "game/data/LevelSetting.h"
#include "game/framework/CacheGroup.h"
#include "game/framework/CacheManager.h"
#include "game/framework/PoolManager.h"
#include "game/framework/VxDebug.h"
#include "game/gameplay/GameEffectAsset.h"

namespace game {

GP_REGISTER(GameResLoader, "GameResLoader", "Game.GameResLoader") {
    t.Field("effectRoot", &GameResLoader::effectRoot);
}

// Passes this component to the loader as its callback, which is how OnAllComplete gets called.
// Each of the four level-state hooks is filled only when empty, so hooks set before Awake survive;
// SetLevelData and OnLoadOver get no default here.
void GameResLoader::Awake() {
    loader = std::make_unique<ResFlowLoader>(this);
    // dTLevel stays null without the data tables; GetIdFromOrder then refuses to choose and says
    // why.
    if (auto* tables = data::DataTables::GetInstance()) dTLevel = tables->Get<data::Level>();
    // The player's level state, unless the scene wired its own.
    if (!controller.LevelLoad) controller.LevelLoad = [] { LevelSetting::GetInstance()->LevelLoad(); };
    if (!controller.CurrentType)
        controller.CurrentType = [] { return static_cast<int>(LevelSetting::GetInstance()->type); };
    if (!controller.CurrentLevelId) controller.CurrentLevelId = [] { return LevelSetting::GetInstance()->GetCurrentLevelId(); };
    if (!controller.SetCurrentLevelId)
        controller.SetCurrentLevelId = [](int id) {
            // The id is stored under whichever type is current when the hook runs, not the type
            // current at Awake.
            LevelSetting& levels = *LevelSetting::GetInstance();
            levels.SetLevelId(levels.type, id, true);
        };
}

std::string_view GameResLoader::GetFileName(int type) { return GameHelper::GetFileName(static_cast<LevelType>(type)); }

// Tries both keys and, for each, two ways of asking the cache. The result is a non-owning
// shared_ptr: it never deletes the set, and it is valid only while the cached object lives.
std::shared_ptr<LevelConfigData> GameResLoader::GetTypeFile(int type) const {
    CacheGroup* group = CacheManager::Object();
    if (!group) return nullptr;
    const std::string name(GetFileName(type));
    // The boot keeps the set under the path it loaded it from, with or without the folder.
    for (const std::string& key : {name, "Levels/" + name}) {
        if (!group->HasObject(key)) continue;
        // The set may be stored as a plain engine::Asset, so that type is asked for first and cast
        // down. A bad_cast here is ignored because the direct request below still gets its turn.
        try {
            if (auto* asset = group->GetObject<engine::Asset>(key))
                if (auto* set = dynamic_cast<LevelConfigData*>(asset))
                    return std::shared_ptr<LevelConfigData>(std::shared_ptr<LevelConfigData>{}, set);
        } catch (const std::bad_cast&) {
        }
        try {
            if (auto* set = group->GetObject<LevelConfigData>(key))
                return std::shared_ptr<LevelConfigData>(std::shared_ptr<LevelConfigData>{}, set);
        } catch (const std::bad_cast&) {
            VxDebug::Error("The object cache holds \"" + key + "\", but it is no level set");
        }
    }
    return nullptr;
}

// Maps an id to a record without checking that the record is valid; the caller does that. Negative
// ids and types without a case give null.
const LevelJsonData* GameResLoader::ChooseFromOrder(int type, int id, const LevelConfigData& set,
                                                    const data::Level& order) {
    if (id < 0) return nullptr;
    switch (type) {
        case Boss: {
            const auto& boss = order.Boss_Order;
            if (boss.empty()) return nullptr;
            // Boss ids wrap around the order: with 5 entries, id 12 picks entry 2.
            return set.GetFromIndex(boss[static_cast<size_t>(id) % boss.size()]);
        }
        case Challenge:
            // Challenge ids index the set directly, with no order table and no wrap, so an id past
            // the last record gives null.
            return static_cast<size_t>(id) < set.levelData.size() ? &set.levelData[static_cast<size_t>(id)] : nullptr;
        case Normal: {
            const auto& normal = order.Normal_Order;
            const int n = static_cast<int>(normal.size());
            if (n == 0) return nullptr;
            int s = order.level_loop_start;
            if (s < 0 || s >= n) s = 0;  // a loop start outside the order loops over all of it
            // Ids past the end repeat only the part from s on. With n = 10 and s = 4, id 23
            // becomes 4 + 13 % 6 = 5. The check above keeps s below n, so the divisor is at least
            // 1.
            if (id >= n) id = s + (id - n) % (n - s);
            return set.GetFromIndex(normal[static_cast<size_t>(id % n)]);
        }
        default: return nullptr;
    }
}

// Walks forward from id through ChooseFromOrder until IsValid accepts a record. On failure it
// returns null, leaves playedId at the requested id and keeps the reason in chooseError_ for Begin
// to show.
std::shared_ptr<const LevelJsonData> GameResLoader::GetIdFromOrder(int type, int id,
                                                                   const std::shared_ptr<LevelConfigData>& set,
                                                                   int* playedId) const {
    if (playedId) *playedId = id;
    // Cleared on each call so that the reason from an earlier failure cannot be taken for this
    // one's.
    chooseError_.clear();
    const auto fail = [this](std::string why) -> std::shared_ptr<const LevelJsonData> {
        VxDebug::Error(why);
        chooseError_ = std::move(why);
        return nullptr;
    };
    if (!set)
        return fail("No level set \"" + std::string(GetFileName(type)) + "\" is loaded: level " + std::to_string(id) +
                    " cannot be built");
    if (!dTLevel) return fail("The \"Level\" table is not loaded: no level order to choose from");
    // These checks only log. An empty order still ends in the failure below, and a bad loop start
    // is replaced by 0 in ChooseFromOrder.
    if (type == Normal) {
        int s = dTLevel->level_loop_start, n = static_cast<int>(dTLevel->Normal_Order.size());
        if (n == 0) VxDebug::Error("Level.Normal_Order is empty: no normal level can be chosen");
        else if (s < 0 || s >= n)
            VxDebug::Error("Level.level_loop_start " + std::to_string(s) + " lies outside Normal_Order (" +
                           std::to_string(n) + " entries): levels past the end loop over the whole order");
    }
    // Try the id, then the ids after it, until a valid record comes up; every record of the
    // set is met within that many steps of the order.
    const int tries = static_cast<int>(set->levelData.size() + dTLevel->Normal_Order.size() +
                                       dTLevel->Boss_Order.size()) + 1;
    // The INT32_MAX test keeps id + k from overflowing, and a negative id skips the loop and goes
    // straight to the failure.
    for (int k = 0; k < tries && id >= 0 && id <= INT32_MAX - k; ++k) {
        const LevelJsonData* record = ChooseFromOrder(type, id + k, *set, *dTLevel);
        // Null means the rule names no record at all, such as a Challenge id past the end, so the
        // search stops; a refused record only moves it on by one.
        if (!record) break;
        if (!set->IsValid(record)) {
            VxDebug::Error("Level " + std::to_string(id + k) + ": " + set->Refusal(record) + "; going on to the next level");
            continue;
        }
        if (playedId) *playedId = id + k;
        return std::shared_ptr<const LevelJsonData>(set, record);  // keeps the set alive with it
    }
    return fail("Level " + std::to_string(id) + " of type " + std::to_string(type) + " has no valid record in \"" +
                set->name() + "\"");
}

// Runs one level load: level state, record choice, hand-over to the board, then effects. LevelLoad
// comes before the type and id are read, so both reflect whatever it changed.
void GameResLoader::Begin() {
    if (controller.LevelLoad) controller.LevelLoad();
    const int type = controller.CurrentType ? controller.CurrentType() : Normal;
    const int id = controller.CurrentLevelId ? controller.CurrentLevelId() : 0;
    int played = id;
    auto record = GetIdFromOrder(type, id, GetTypeFile(type), &played);
    // Written back only when refused levels were skipped, and before SetLevelData, so the level
    // state already names the played level when the board gets its record.
    if (record && played != id && controller.SetCurrentLevelId) controller.SetCurrentLevelId(played);
    // Without a record the board would stay empty for ever: the player is told instead.
    if (!record) UIBootError::Show(chooseError_, UIBootError::kLevelTitle);
    // The record is moved away here, so the null checks must stay above. SetLevelData is called
    // even with a null record.
    if (controller.SetLevelData) controller.SetLevelData(std::move(record));

    // The effects are queued once per component; later calls report load-over at once instead of
    // waiting for OnAllComplete.
    if (isLoadEffect) {
        if (controller.OnLoadOver) controller.OnLoadOver();
        return;
    }
    isLoadEffect = true;
    QueueEffects();
    loader->Begin();
}

// Queues the fixed board effects, then those named by the car table, then the emojis. Nothing
// starts loading until Begin calls the loader.
void GameResLoader::QueueEffects() {
    // Covers a Begin that comes before Awake, since Begin uses the loader right after this call.
    if (!loader) loader = std::make_unique<ResFlowLoader>(this);
    engine::Transform* root = effectRoot.get();
    auto add = [&](std::string_view path, int count, int perFrame) { loader->Add(path, count, perFrame, true, root, true); };
    add(GameEffectAsset::Game_ParikingTip, 3, 20);
    add(GameEffectAsset::Game_BuildingComplete, 5, 20);
    add(GameEffectAsset::Game_ParkingComplete, 7, 20);
    add(GameEffectAsset::Game_CarSmoking, 10, 20);
    add(GameEffectAsset::Game_PathLine, 10, 20);
    add(GameEffectAsset::Game_ErrorParking, 35, 20);
    add(GameEffectAsset::Game_InvalidEnding, 5, 20);
    add(GameEffectAsset::Game_CanNotMoveTip, 5, 20);
    add(GameEffectAsset::Game_BombExplode, 3, 20);
    if (auto* tables = data::DataTables::GetInstance())
        for (const data::CarAssets& car : tables->GetArray<data::CarAssets>()) {
            // Cars may leave either path empty; such entries are skipped so that no empty path is
            // queued.
            if (!car.light.empty()) add(car.light, 10, 15);
            if (!car.select.empty()) add(car.select, 2, 15);
        }
    for (std::string_view emoji : GameEffectAsset::Game_Emoji) add(emoji, 5, 10);
}

// Called back by the loader; on the first Begin this is where load-over is reported.
void GameResLoader::OnAllComplete() {
    if (controller.OnLoadOver) controller.OnLoadOver();
}

void GameResLoader::Clear() {
    if (PoolManager* pools = PoolManager::instance.get()) pools->Clear(false, true);
}

}  // namespace game
