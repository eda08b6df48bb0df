// game/services/ServiceGameData_Game.h
#pragma once
#include "game/services/ServiceGameData.h"

namespace game {

/// The service layer's view of the game's own data: the level counters of GameDefine and
/// LevelSetting, the day number of DateHelper, the ad gates of the GameConfig table, and
/// the player node's remove-ads flag and tickets through GameHelper's rules. Level events
/// go through GameHelper, toasts to the toast manager when it is up; the no-connection
/// screen is not in this layer's reach and stays logged.
class ServiceGameData_Game : public NeutralServiceGameData {
public:
    int LevelProgress() const override;
    int DayNumber() const override;
    std::string LevelFormat(int level) const override;
    std::string LevelKey() const override;
    int Level() const override;
    int LastNormalLevelId() const override;
    bool IsRemoveAds() const override;
    bool UseTicket(bool isSave) override;
    /// The table's three gates; the usual ones (logged) while the table is not loaded.
    AdGates GetAdGates() const override;
    void OnCustomLevelEvent(std::string_view event) override;
    void ShowToast(std::string_view text) override;
};

}  // namespace game
