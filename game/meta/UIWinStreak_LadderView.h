// game/meta/UIWinStreak_LadderView.h
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/WinStreak.h"
#include "game/ui/UIContentRecycleScrollViewList.h"

namespace engine {
class SpriteAtlas;
}

namespace game {

class SettingNode_WinStreak;
class UIWinStreak_LadderViewItem;

/// The win-streak ladder: one rung per row of the table (template "Boarder"), rung 0 at the
/// bottom, so list position Count - 1 - rung shows rung `rung`; an arrow beside the rung the
/// streak stands on.
class UIWinStreak_LadderView : public UIContentRecycleScrollViewList {
    GP_OBJECT(UIWinStreak_LadderView, UIContentRecycleScrollViewList)

public:
    static constexpr const char* kRowKey = "Boarder";
    static constexpr float kArrowRaise = 20;

    std::vector<data::WinStreak> Datas;
    engine::Ref<engine::Transform> Leg;
    engine::Ref<engine::Transform> BottomBg;
    std::shared_ptr<engine::Sprite> Right;  ///< The claimed mark.
    const SettingNode_WinStreak* SN_WinStreak = nullptr;
    engine::Ref<engine::CanvasGroup> ArrowRoot;
    int ArrowId = 0;
    bool isUpdateArrow = true;
    int BoxFilterId = 0;  ///< This rung's box shows closed even when it was opened.
    const engine::SpriteAtlas* BoxAltas = nullptr;

    void Init(const SettingNode_WinStreak* node, std::vector<data::WinStreak> rows, const engine::SpriteAtlas* atlas);
    /// The list position that shows the rung.
    int ListPosition(int rung) const { return Count - 1 - rung; }
    /// The bound view of the rung; null when it has none (or there is no such rung).
    UIWinStreak_LadderViewItem* GetItem(int rung) const;
    /// Scrolls the rung to the centre over `seconds` (at once for 0).
    engine::Tween MoveTo(int rung, float seconds) { return MovePanelToIndex(ListPosition(rung), seconds); }
    /// `pos` with y at the rung's place in the content; `pos` for a rung the ladder lacks.
    engine::Vector3 GetArrowPosition(int rung, engine::Vector3 pos) const { return GetPosition(ListPosition(rung), pos); }
    /// Where the arrow stands beside the rung: its place raised by 20.
    engine::Vector2 ArrowPlace(int rung) const;
    /// The box sprite of the rung: none without a box; the closed box while it is still to be
    /// opened (or is the rung being opened); else the claimed mark.
    std::shared_ptr<engine::Sprite> BoxSprite(int rung) const;

protected:
    VirtualListItem* _OnCreateItem(UIContentRecycleScrollViewList* list, int row, VirtualListItem* item) override;
    void _OnItemChange(UIContentScrollViewItem* view, int row) override;
};

}  // namespace game
