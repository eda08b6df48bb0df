// game/data/LevelSetting.cpp
#include "game/data/LevelSetting.h"

#include <string>

#include "engine/math/Saturating.h"

#include "game/foundation/StoreTools.h"
#include "game/framework/FrameworkMain.h"
#include "game/framework/VxDebug.h"

namespace game {

namespace {
// Keeps level progress as three arrays indexed by level type, with the current type and a
// boss-level marker beside them. Init loads the stored values and repairs them, and the accessors
// then go through Slot, which turns away a type out of range. Setters change memory, and with
// autoSave they also hand the whole array to StoreTools.
constexpr const char* kLevelIds = "LevelIds";
constexpr const char* kLevelLastIds = "LevelLastIds";
constexpr const char* kLevelOnceBeginIds = "LevelOnceBeginIds";
constexpr const char* kBossLevelShowLast = "BossLevelShow_Last";
}  // namespace

LevelSetting::~LevelSetting() {
    // The subscription may never have been made, and the framework may already be gone; handlers
    // left behind would call a destroyed object.
    if (subscribed_ && FrameworkMain::instance) {
        FrameworkMain::instance->OnPause.Remove({this, &LevelSetting::OnPause});
        FrameworkMain::instance->OnQuit.Remove({this, &LevelSetting::OnQuit});
    }
}

void LevelSetting::Init() {
    LevelIds.fill(0);
    LevelLastIds.fill(-1);
    LevelOnceBeginIds.fill(-1);
    // A stored array is read over the defaults: a short or gappy text keeps the rest.
    StoreTools::GetIntArray(kLevelIds, LevelIds);
    StoreTools::GetIntArray(kLevelLastIds, LevelLastIds);
    StoreTools::GetIntArray(kLevelOnceBeginIds, LevelOnceBeginIds);
    BossLevelShow_Last = StoreTools::GetInt(kBossLevelShowLast, BossLevelShow_Last);
    // The floors equal the fill values above: a stored 3, -5 in LevelIds becomes 3, 0, while -1 in
    // the other two arrays is valid and stays.
    RepairStoredIds(kLevelIds, LevelIds, 0);
    RepairStoredIds(kLevelLastIds, LevelLastIds, -1);
    RepairStoredIds(kLevelOnceBeginIds, LevelOnceBeginIds, -1);
    type = LevelType::Normal;
    // A repeated Init reloads the values but must not add the handlers twice.
    if (!subscribed_ && FrameworkMain::instance) {
        FrameworkMain::instance->OnPause.Add({this, &LevelSetting::OnPause});
        FrameworkMain::instance->OnQuit.Add({this, &LevelSetting::OnQuit});
        subscribed_ = true;
    }
}

void LevelSetting::RepairStoredIds(const char* key, Ids& ids, int lowest) {
    // No play makes an id smaller than its start value; one read from the store is damage,
    // and the nearest id a player can hold is the start value itself.
    for (size_t t = 0; t < ids.size(); ++t) {
        if (ids[t] >= lowest) continue;
        VxDebug::Warnning("The saved \"" + std::string(key) + "\" holds " + std::to_string(ids[t]) + " for level type " +
                          std::to_string(t) + "; it is repaired to " + std::to_string(lowest));
        ids[t] = lowest;
    }
}

int* LevelSetting::Slot(Ids& ids, LevelType t, const char* caller) {
    // The static_cast picks the const overload instead of calling this one again. Casting const
    // away is allowed because the array came in as non-const.
    return const_cast<int*>(Slot(static_cast<const Ids&>(ids), t, caller));
}

const int* LevelSetting::Slot(const Ids& ids, LevelType t, const char* caller) {
    if (!IsLevelType(t)) {
        VxDebug::Error(std::string("LevelSetting.") + caller + ": level type " +
                       std::to_string(static_cast<int>(t)) + " is outside 0.." +
                       std::to_string(kLevelTypeCount - 1));
        return nullptr;
    }
    return &ids[static_cast<size_t>(t)];
}

int LevelSetting::GetLevelId(LevelType t) const {
    const int* v = Slot(LevelIds, t, "GetLevelId");
    return v ? *v : -1;
}
int LevelSetting::GetLevelLastId(LevelType t) const {
    const int* v = Slot(LevelLastIds, t, "GetLevelLastId");
    // -1 is also the start value here, so a caller cannot tell a bad type from a level not yet
    // recorded.
    return v ? *v : -1;
}
int LevelSetting::GetLevelOnceBeginId(LevelType t) const {
    const int* v = Slot(LevelOnceBeginIds, t, "GetLevelOnceBeginId");
    return v ? *v : -1;
}

void LevelSetting::SetLevelId(LevelType t, int value, bool autoSave) {
    int* v = Slot(LevelIds, t, "SetLevelId");
    if (!v) return;
    *v = value;
    if (autoSave) {
        SaveLevelIds();
        StoreTools::Save();
    }
}

void LevelSetting::SetLevelLastId(LevelType t, int value, bool autoSave) {
    int* v = Slot(LevelLastIds, t, "SetLevelLastId");
    if (!v) return;
    *v = value;
    // Unlike SetLevelId and LevelPass, this does not call StoreTools::Save; that is left to the
    // caller or to the next pause or quit.
    if (autoSave) SaveLevelLastIds();
}

void LevelSetting::SetLevelOnceBeginId(LevelType t, int value, bool autoSave) {
    int* v = Slot(LevelOnceBeginIds, t, "SetLevelOnceBeginId");
    if (!v) return;
    *v = value;
    if (autoSave) SaveLevelOnceBeginIds();
}

// Moves the id on by `value`. The sum saturates: INT_MAX plus 1 stays INT_MAX, where a wrapped
// negative id would be reset to 0 by the next Init.
void LevelSetting::LevelPass(LevelType t, bool autoSave, int value) {
    int* v = Slot(LevelIds, t, "LevelPass");
    if (!v) return;
    *v = engine::SaturatingAdd(*v, value);
    if (autoSave) {
        SaveLevelIds();
        StoreTools::Save();
    }
}

// Counts loads of the same normal level in a row: from a fresh level, ids 4, 4, 5 give
// LevelEnterTimes 1, 2, 1. Other level types return early, so one played in between does not
// restart the count.
void LevelSetting::LevelLoad() {
    if (type != LevelType::Normal) return;
    int id = LevelIds[static_cast<size_t>(LevelType::Normal)];
    if (id == CurrentLevel) {
        ++LevelEnterTimes;
    } else {
        CurrentLevel = id;
        LevelEnterTimes = 1;
    }
}

void LevelSetting::SaveLevelIds() const { StoreTools::SetIntArray(kLevelIds, LevelIds); }
void LevelSetting::SaveLevelLastIds() const { StoreTools::SetIntArray(kLevelLastIds, LevelLastIds); }
void LevelSetting::SaveLevelOnceBeginIds() const {
    StoreTools::SetIntArray(kLevelOnceBeginIds, LevelOnceBeginIds);
}

void LevelSetting::SaveBossLevelLast() {
    // Copied from the normal type's last id, so that id must be set before this call or before
    // SaveAll.
    BossLevelShow_Last = LevelLastIds[static_cast<size_t>(LevelType::Normal)];
    StoreTools::SetInt(kBossLevelShowLast, BossLevelShow_Last);
}

void LevelSetting::SaveAll() {
    SaveLevelIds();
    SaveLevelLastIds();
    SaveLevelOnceBeginIds();
    SaveBossLevelLast();
}

LevelType LevelSetting::Type() { return GetInstance()->type; }

// Mutistory and Country continue as themselves, and the other types fall back to Normal. The
// result is only returned; `type` stays as it is.
LevelType LevelSetting::PassEndCheck(LevelType passed) {
    switch (passed) {
        case LevelType::Mutistory: return LevelType::Mutistory;
        case LevelType::Country: return LevelType::Country;
        default: return LevelType::Normal;
    }
}

// The arrays are not handed over here, so a change made with autoSave off needs its own Save call
// or SaveAll first.
void LevelSetting::OnPause(bool isPause) {
    if (isPause) StoreTools::Save();
}

void LevelSetting::OnQuit() { StoreTools::Save(); }

}  // namespace game
