// game/data/SettingNode_RoadMap.h
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/data/GameConfig.h"
#include "game/data/GlobalSettingNode.h"
#include "game/data/RoadMap.h"

namespace game {

class NotifyEvent;

/// The weekly road-map season: every won level adds one oil, and a road-map level's `count`
/// of oil finishes it. The season lasts 10080 minutes from the Monday of the player's local
/// week (a UTC day start); a new season clears the claims, the oil and the level, and keeps
/// the gold chest's progress and the golden pass.
class SettingNode_RoadMap : public GlobalSettingNode {
    GP_RECORD(SettingNode_RoadMap)

public:
    static constexpr int kSeasonMinutes = 10080;
    /// The stored keys in the order Save writes them.
    static constexpr std::string_view kKeys[] = {"StartTimeStamp", "Level", "GoldLevel", "LevelOil",
                                                 "GetStatus_Golden", "GetStatus_Free", "isGoldenActive"};

    ~SettingNode_RoadMap() override;

    void OnResume() override { CheckTime(); }
    void Save() override;
    /// Starts a new season when the current one began 10080 minutes or more before today's
    /// UTC day start; the new start is the Monday of the local week. Not saved here.
    void CheckTime();

    int Max() const { return static_cast<int>(Datas.size()); }
    bool isActive() const { return true; }
    /// Some finished level's free reward is still unclaimed.
    bool hasFreeCollect() const;
    int FreeCollectCount() const;
    /// Minutes left in the season, 0 … 10080.
    int LeftTime() const;
    /// "3d 05h".
    std::string FormatLeftTimes() const;
    static int FormatMinByDay(int minutes) { return minutes / 1440 * 1440; }

    /// The claim flags of a road-map level; 0 past the stored arrays.
    int FreeStatus(int level) const;
    int GoldenStatus(int level) const;
    /// The road-map level row; null past the table.
    const data::RoadMap* Row(int level) const;

    int StartTimeStamp = 0;  ///< Start of the season, minutes since 1970 (a UTC day start).
    int Level = 0;           ///< Road-map levels finished this season.
    int GoldLevel = 0;       ///< The road-map level up to which the gold chest has paid out.
    std::vector<int> GetStatus_Golden;
    std::vector<int> GetStatus_Free;
    int LevelOil = 0;  ///< Oil collected in the level in progress.
    bool isGoldenActive = false;
    int OilAddAmount = 0;  ///< Oil the last win added, for the screen's animation.

protected:
    void Read() override;

private:
    void OnGameCmd(NotifyEvent& e);

    std::vector<data::RoadMap> Datas;
    data::GameConfig _gameConfig;
    bool listening_ = false;
};

}  // namespace game
