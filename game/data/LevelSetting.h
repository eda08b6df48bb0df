// game/data/LevelSetting.h
#pragma once
#include <array>

#include "game/data/LevelType.h"
#include "game/foundation/Singleton.h"

namespace game {

/// The level ids per level type and the type being played, kept in the key-value store as
/// "LevelIds", "LevelLastIds" and "LevelOnceBeginIds" (six ints each, comma-joined) and
/// "BossLevelShow_Last". A level-type argument outside Normal..Country is refused with an
/// error: getters read -1 and setters change nothing.
class LevelSetting : public Singleton<LevelSetting> {
public:
    using Ids = std::array<int, kLevelTypeCount>;

    LevelSetting() = default;
    ~LevelSetting() override;

    Ids LevelIds{};        ///< next level to play per type
    Ids LevelLastIds{};    ///< level last entered per type
    Ids LevelOnceBeginIds{};  ///< highest level whose first entry reached analytics
    LevelType type = LevelType::Normal;
    int BossLevelShow_Last = 0;

    /// Reads the arrays over their defaults (0; -1; -1), sets the Normal type and flushes
    /// the store when the app pauses or quits.
    void Init();

    int GetLevelId(LevelType t) const;
    int GetLevelLastId(LevelType t) const;
    int GetLevelOnceBeginId(LevelType t) const;
    int GetCurrentLevelId() const { return GetLevelId(type); }
    int GetCurrentLevelLastId() const { return GetLevelLastId(type); }

    /// With autoSave writes "LevelIds" and flushes the store.
    void SetLevelId(LevelType t, int value, bool autoSave);
    /// With autoSave writes "LevelLastIds" (no flush).
    void SetLevelLastId(LevelType t, int value, bool autoSave);
    /// With autoSave writes "LevelOnceBeginIds" (no flush).
    void SetLevelOnceBeginId(LevelType t, int value, bool autoSave);
    /// Adds value to the type's next level id; with autoSave writes and flushes.
    void LevelPass(LevelType t, bool autoSave, int value);

    /// Counts loads in a row of the same normal level.
    void LevelLoad();
    bool IsFirstEnter() const { return LevelEnterTimes == 1; }

    void SaveLevelIds() const;
    void SaveLevelLastIds() const;
    void SaveLevelOnceBeginIds() const;
    /// Keeps the normal level last entered under "BossLevelShow_Last".
    void SaveBossLevelLast();
    void SaveAll();

    static LevelType Type();
    /// The type to play after a passed level.
    static LevelType PassEndCheck(LevelType passed);

private:
    void OnPause(bool isPause);
    void OnQuit();
    /// The array slot of the type, or null (logged) for a type outside the list.
    /// Raises stored ids below the lowest a player can hold to it, with a log line.
    static void RepairStoredIds(const char* key, Ids& ids, int lowest);
    static int* Slot(Ids& ids, LevelType t, const char* caller);
    static const int* Slot(const Ids& ids, LevelType t, const char* caller);

    int CurrentLevel = -1;
    int LevelEnterTimes = 0;
    bool subscribed_ = false;
};

}  // namespace game
