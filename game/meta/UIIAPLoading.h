// game/meta/UIIAPLoading.h
#pragma once
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Text.h"
#include "game/data/UIPropItemInfo.h"
#include "game/framework/IUIManagerCmd.h"
#include "game/framework/UIAnimationRoot.h"

namespace game {

struct IAPInfo;

/// The purchase wait screen. The purchase manager opens it with the product being bought
/// (or none: restore everything); once it stands it starts the store's purchase or restore,
/// and the shop node's answer tells it what to show: "Purchase Success" with the pack's
/// items popping in one by one, then a close after `waitTime`; "Restore Success",
/// "Purchase Fail" with the error, or "Purchase Cancel", each closed after half a second.
/// Its close lets the game run on ("GameResumeTimes").
class UIIAPLoading : public UIAnimationRoot, public IUIManagerCmd {
    GP_OBJECT(UIIAPLoading, UIAnimationRoot)

public:
    static constexpr float kPopSeconds = 0.3f;      ///< One item's scale-in.
    static constexpr float kPopStagger = 0.05f;     ///< The delay of each next item.
    static constexpr float kDismissSeconds = 0.5f;  ///< A message stays this long.

    std::vector<engine::Ref<UIShop_PropItemInfo>> items;
    engine::Ref<engine::Text> content;
    engine::AnimationCurve ItemAnimationCurve;
    float waitTime = 1;
    const IAPInfo* info = nullptr;  ///< The product being bought; null for a restore.

    void OnOpen(const std::any& _data) override;
    void OnOpenAnimationEnd() override;
    void OnCloseAnimationEnd() override;
    void OnUICmd(NotifyEvent& event) override;

    /// The items a success shows, by widget: (item type, count); set when the command came.
    const std::vector<std::pair<int, int>>& shownItems() const { return shown_; }

private:
    /// The store call, a frame after the screen stands, so its answer finds it open.
    engine::Task StartStore();
    engine::Task ShowItems(size_t widgets);
    engine::Task Dismiss();
    void Run(engine::Task task);
    /// Fills the widgets from the pack the success carries; the number of widgets to animate.
    size_t FillItems(const NotifyEvent& event);

    engine::TaskHandle routine_;
    std::vector<std::pair<int, int>> shown_;
};

}  // namespace game
