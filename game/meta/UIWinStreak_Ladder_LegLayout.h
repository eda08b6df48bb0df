// game/meta/UIWinStreak_Ladder_LegLayout.h
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// The ladder's legs: the parts below and above the rungs, each group of one height.
class UIWinStreak_Ladder_LegLayout : public engine::Component {
    GP_OBJECT(UIWinStreak_Ladder_LegLayout, engine::Component)

public:
    std::vector<engine::Ref<engine::RectTransform>> Bottom;
    std::vector<engine::Ref<engine::RectTransform>> Top;

    /// The first element's height (0 without one); setting sets every element's.
    float TopHeight() const { return FirstHeight(Top); }
    void set_TopHeight(float h) { SetHeight(Top, h); }
    float BottomHeight() const { return FirstHeight(Bottom); }
    void set_BottomHeight(float h) { SetHeight(Bottom, h); }
    /// The bottom legs take this rectangle's height.
    void UpdateLayout();

    bool WantsUpdate() const override { return false; }

private:
    static float FirstHeight(const std::vector<engine::Ref<engine::RectTransform>>& parts);
    static void SetHeight(std::vector<engine::Ref<engine::RectTransform>>& parts, float h);
};

}  // namespace game
