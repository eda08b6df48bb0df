// game/meta/UIGameFail.h
#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAnimationRoot.h"

namespace engine {
class Text;
}

namespace game {

class UIShop_GiftViewItem;
class UIStatusImage;
class VxTextNumber;

/// The fail window: why the level was lost (or the win streak at risk), the coin price of
/// keeping on with more moves or seconds, and a shop gift. Declining leads to the retry
/// prompt, or ends the level when no energy is left for another try.
class UIGameFail : public UIAnimationRoot {
    GP_OBJECT(UIGameFail, UIAnimationRoot)

public:
    static constexpr const char* kStreakTitle = "You progress on ladder will reset.\r\nDon't lose your Win Streak!";
    static constexpr const char* kMoveOutTitle = "Out Of Moves!";
    static constexpr const char* kTimeOutTitle = "Time Out!";
    static constexpr float kShowCloseDelay = 3;
    static constexpr int kFailGiftId = 8;  ///< The shop gift offered on the fail window.

    engine::Ref<engine::Text> levelText;  ///< Only placed by the template.
    engine::Ref<engine::Text> title;
    engine::Ref<UIStatusImage> ResonIco;  ///< 0 out of moves, 1 out of time.
    /// The price of keeping on, and the amount charged. It sits on the keep-playing button,
    /// which is its parent: the button is hidden when the reason has no continuation.
    engine::Ref<VxTextNumber> KeepPlayingCost;
    engine::Ref<UIShop_GiftViewItem> GiftItem;  ///< Always the shop's gift kFailGiftId.
    engine::Ref<engine::GameObject> WinStreak;  ///< The streak warning.
    std::optional<std::string> reason;          ///< The data when it is a string.
    bool isDo = false;                          ///< The player chose to keep on.

    /// Cost, title, icon, streak warning and gift row.
    void OnOpen(const std::any& _data = {}) override;
    /// The lose sound; ShowClose after 3 s.
    void OnOpenAnimationEnd() override;
    /// Left empty: the decline button stands from the start.
    void ShowClose() {}
    /// Pays the cost and closes to keep on, or opens the shop when coins are short.
    void OnKeepPlaying();
    /// Declines and closes.
    void OnReplay();
    /// Keeps on with moves or seconds, or leads to the retry prompt or the level's end.
    void OnCloseAnimationEnd() override;

    /// Whether keeping on has a continuation for the reason: more moves or more seconds.
    static bool CanKeepPlaying(const std::optional<std::string>& reason);
    /// The price at a fail count: `keep_playing_cost` at that index, clamped to its ends;
    /// none when the table holds no price.
    static std::optional<int> KeepPlayingPrice(int failTimes);

private:
    std::optional<int> cost_;  ///< The price shown; none when no offer is made.
};

}  // namespace game
