// game/meta/UIRoadMap_ListViewItem.h
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/UIRoadMap_ListViewItem_Child.h"
#include "game/ui/UIContentScrollViewItem.h"

namespace game {

class UIRoadMap_ListView;

/// One road-map level on the ladder: its number, its track point, and the free and golden
/// reward cells with their collect buttons.
class UIRoadMap_ListViewItem : public UIContentScrollViewItem {
    GP_OBJECT(UIRoadMap_ListViewItem, UIContentScrollViewItem)

public:
    engine::Ref<UIRoadMap_ListViewItem_Child> Golden;
    engine::Ref<UIRoadMap_ListViewItem_Child> Free;
    engine::Ref<engine::Image> IcoPoint;
    engine::Ref<engine::Text> NumberText;
    int Id = 0;  ///< The row shown.
    engine::Ref<UIRoadMap_ListView> root;

    /// Fills the cells, the point and the number from row i of the list's table and node.
    void UpdateInfo(UIRoadMap_ListView* list, int i);

    /// Collect buttons: grant the row's reward, mark it claimed and write it to disk.
    void OnGoldenGet();
    void OnFreeGet();
    /// Lists the golden reward's items in the list's tip beside the info button.
    void OnInfoClick();

private:
    void Claim(bool golden);
};

}  // namespace game
