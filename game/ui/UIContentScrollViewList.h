// game/ui/UIContentScrollViewList.h
#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ListItemTemplate.h"
#include "game/ui/UIContentScrollViewItem.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine

namespace game {

/// A vertical list in which every row has a view of its own, laid out by the container's
/// vertical layout group. Rows take clones of the templates, or (cache mode) views already
/// placed under the container, by template key (the template object's name).
class UIContentScrollViewList : public engine::Component {
    GP_OBJECT(UIContentScrollViewList, engine::Component)

public:
    enum class ScrollDir { Top2Bottom = 0, Bottom2Top = 1 };
    enum class ScrollPosType { Top = 0, Center = 1, Bottom = 2 };

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> Container;
    std::vector<engine::ListItemTemplate> templates;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> mItemObjPoolDict;
    std::map<std::string, std::vector<engine::Ref<UIContentScrollViewItem>>, std::less<>> mItemPoolDict;
    std::vector<engine::Ref<UIContentScrollViewItem>> ItemList;
    float StartPadding = 0;
    float EndPadding = 0;
    float Space = 0;
    int Count = 0;
    ScrollDir Dir = ScrollDir::Top2Bottom;
    engine::Ref<engine::VerticalLayoutGroup> layoutGroup;
    bool CacheMode = false;

    /// Builds the pools, sets Count, makes a fresh row array and sets every row up.
    void Init(int count);
    /// The row's view if it has one, else a new one from the pre-placed views (cache mode) or
    /// a clone of the key's template; null for an unknown key or a row outside the list.
    UIContentScrollViewItem* GetOrCreateItem(std::string_view key, int row);
    /// Asks every row for its view again.
    void RefreshAllItem();
    float Percent() const;
    void set_Percent(float value);
    /// Scrolls the row (clamped to the rows there are) to the centre: at once for a time of
    /// 0 or less (no tween then), else by a tween of the normalized position over `time`.
    engine::Tween MovePanelToIndex(int id, float time);
    /// The normalized position (1 the top) that shows the row as `type` says; the row is
    /// clamped to the rows there are.
    float GetRowScrollPosition(int row, ScrollPosType type) const;

    /// Where a row with the given height and top offset stands in a viewport of height h
    /// over a content of height H, as a normalized position (shared by both lists).
    static float ScrollPosition(ScrollPosType type, int row, float rowHeight, float rowTop, float h, float H);

    /// Moves a list's Percent to `target`: at once for a time of 0 or less (no tween then),
    /// else by a tween over `time` seconds that dies with the list (shared by both lists).
    template <class List>
    static engine::Tween MovePercent(List& list, float target, float time) {
        if (time <= 0) {
            list.set_Percent(target);
            return {};
        }
        engine::Ref<List> self(&list);
        return engine::Tweens::To([self] { return self ? self->Percent() : 0.0f; },
                                  [self](float v) {
                                      if (self) self->set_Percent(v);
                                  },
                                  target, time)
            .SetTarget(&list);
    }

    bool WantsUpdate() const override { return false; }

protected:
    /// The row's view, filled; the base has none.
    virtual UIContentScrollViewItem* _OnGetItem(UIContentScrollViewList* /*list*/, int /*row*/) { return nullptr; }
    UIContentScrollViewItem* CreateItem(std::string_view key, int row);
    UIContentScrollViewItem* CreateItemWithCache(std::string_view key, int row);

private:
    void BuildPools();
    void ApplyDirection();
    void InitItemList();
    float ViewportHeight() const;
};

}  // namespace game
