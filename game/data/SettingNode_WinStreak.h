// game/data/SettingNode_WinStreak.h
#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"
#include "game/data/GameConfig.h"
#include "game/data/GlobalSettingNode.h"
#include "game/data/WinStreak.h"

namespace game {

class NotifyEvent;

/// The daily ladder of consecutive wins: each won level (once the player has reached
/// `unlock_winStreak_level`) climbs one step, and a step whose row holds items opens its
/// box once a day, granting the items and writing both stores to disk. Leaving a level or
/// losing the streak starts again at 0; the next UTC day resets the ladder.
class SettingNode_WinStreak : public GlobalSettingNode {
    GP_RECORD(SettingNode_WinStreak)

public:
    static constexpr std::string_view kKeys[] = {"SpinTimestamp", "StreakNumber", "BoxStatus"};

    ~SettingNode_WinStreak() override;

    void OnResume() override { CheckTime(); }
    void Save() override;
    /// The daily reset (86401 seconds after the stored day start): streak 0, every box closed.
    void CheckTime();
    /// Opens the box of the step just reached, when it has one and it is still closed.
    void CheckBox();

    /// The win streak runs from the tuning table's level on.
    bool isActive() const;
    bool CanShowOnUI() const { return isActive() && StreakNumber > 0; }
    /// CanShowOnUI of the registered node: a streak is running that a loss or leaving ends.
    /// False when no node is registered.
    static bool IsRunning();
    /// StreakNumber within 0 … the number of steps.
    int SafeStreakNumber() const;
    /// Opens "UIWinStreak" with this node when the last win opened a box; false otherwise.
    bool ShowWinStreak();
    /// The ladder's steps.
    const std::vector<data::WinStreak>& Steps() const { return Datas; }
    /// Whether the step's box was opened today (a step without an entry reads as closed).
    bool IsBoxOpen(int step) const;
    /// A box was opened by the last win and its window is still to be shown.
    bool boxToShow() const { return isShow; }

    int SpinTimeStamp = 0;  ///< UTC day start (seconds) of the last daily reset.
    int StreakNumber = 0;
    std::map<int, int> BoxStatus;  ///< step → 1 when opened today; only steps with items.

protected:
    void Read() override;

private:
    void OnGameCmd(NotifyEvent& e);
    static bool HasItems(const data::WinStreak& row) { return !row.prop_id.empty(); }
    void CloseEveryBox();

    bool isShow = false;
    std::vector<data::WinStreak> Datas;
    data::GameConfig _gameConfig;
    bool listening_ = false;
};

}  // namespace game
