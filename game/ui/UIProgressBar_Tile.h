// game/ui/UIProgressBar_Tile.h
#pragma once
#include <vector>

#include "game/ui/UIDirPos.h"
#include "game/ui/UIProgressBar.h"

namespace game {

/// A row of tiles (every image below the bar) that fade in one by one as the fraction
/// grows, from the first tile (Top) or the last (Bottom). A lower fraction only moves the
/// index back; shown tiles stay until Clear.
class UIProgressBar_Tile : public UIProgressBar {
    GP_OBJECT(UIProgressBar_Tile, UIProgressBar)

public:
    UIDirPos dirStartPos = UIDirPos::Top;
    std::vector<engine::Ref<engine::Image>> skillArr;
    int index = 0;

    /// Collects the tiles, hides them and starts at the bar's first end (no source followed).
    void Awake() override;
    void SetPercent(float t) override;
    using UIProgressBar::SetPercent;
    void Clear() override;

private:
    int StartIndex() const;
};

}  // namespace game
