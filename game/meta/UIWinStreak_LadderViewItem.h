// game/meta/UIWinStreak_LadderViewItem.h
#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/ui/UIContentScrollViewItem.h"
#include "game/ui/VxTextNumber.h"

namespace game {

/// One rung of the win-streak ladder: its number on a plate that turns green once the streak
/// has passed it, and its box (closed, or the claimed mark) when the rung has one.
class UIWinStreak_LadderViewItem : public UIContentScrollViewItem {
    GP_OBJECT(UIWinStreak_LadderViewItem, UIContentScrollViewItem)

public:
    static inline const engine::Color kCompleteBg = engine::Color(194 / 255.0f, 245 / 255.0f, 51 / 255.0f, 1);
    static inline const engine::Color kOpenText = engine::Color(41 / 255.0f, 80 / 255.0f, 116 / 255.0f, 1);
    static constexpr float kCompleteOutline = 0.165f;

    engine::Ref<VxTextNumber> Level;
    engine::Ref<engine::Image> LevelBg;
    engine::Ref<engine::Image> BoxBg;
    engine::Ref<engine::Image> Box;

    /// Rung i: its number, complete once the arrow stands above it, and the box sprite (none:
    /// no box shown).
    void UpdateInfo(int i, int arrowId, std::shared_ptr<engine::Sprite> box);
    void SetStatus(bool complete);
    /// Tweens the plate and number colours to the complete look over t seconds.
    void ChangeToComplete(float t);
    /// Whether the rung shows its box.
    bool HasBox() const { return hasBox_; }

private:
    bool hasBox_ = false;
};

}  // namespace game
