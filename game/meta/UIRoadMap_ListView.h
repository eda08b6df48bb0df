// game/meta/UIRoadMap_ListView.h
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/data/RoadMap.h"
#include "game/ui/UIContentRecycleScrollViewList.h"

namespace engine {
class SpriteAtlas;
}

namespace game {

class SettingNode_RoadMap;
class UITipInfo_PropItems;

/// The season's reward ladder: one row per road-map level (template "Boarder") over a
/// progress track that fills up to the last level reached.
class UIRoadMap_ListView : public UIContentRecycleScrollViewList {
    GP_OBJECT(UIRoadMap_ListView, UIContentRecycleScrollViewList)

public:
    static constexpr const char* kRowKey = "Boarder";
    static constexpr int kSiblingOffset = 5;

    /// The track: its filled part, the split line and the empty background.
    engine::Ref<engine::RectTransform> Fill;
    engine::Ref<engine::RectTransform> SplitBg;
    engine::Ref<engine::RectTransform> FillBg;
    float SplitBgOffset = 260;
    /// 0 the locked point, 1 the unlocked one.
    std::vector<std::shared_ptr<engine::Sprite>> PointSprites;
    engine::Ref<UITipInfo_PropItems> BoxTipInfo;
    const engine::SpriteAtlas* BoxAltas = nullptr;
    std::vector<data::RoadMap> Datas;
    SettingNode_RoadMap* SN_RoadMap = nullptr;

    std::shared_ptr<engine::Sprite> PointLock() const { return PointSprites.size() > 0 ? PointSprites[0] : nullptr; }
    std::shared_ptr<engine::Sprite> PointUnlock() const { return PointSprites.size() > 1 ? PointSprites[1] : nullptr; }

    /// Takes the node, the box atlas and the rows, lays one row out per level, puts the track
    /// under the rows and fills it to the level before the current one.
    void Init(SettingNode_RoadMap* node, const engine::SpriteAtlas* atlas, std::vector<data::RoadMap> rows);
    /// The track filled to the bottom of row i (clamped); to the offset alone for i below 0.
    void SetFillByIndex(int i);
    /// The row i; null outside the table.
    const data::RoadMap* Row(int i) const;

protected:
    VirtualListItem* _OnCreateItem(UIContentRecycleScrollViewList* list, int row, VirtualListItem* item) override;
    void _OnItemChange(UIContentScrollViewItem* view, int row) override;
    void OnContentSizeChange() override;

private:
    /// Offset plus the bottom edge of row i (clamped to the rows there are).
    float TrackLength(int i) const;
};

}  // namespace game
