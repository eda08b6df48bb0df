// game/meta/UIRoadMap_ListViewItem_Child.cpp
#include "game/meta/UIRoadMap_ListViewItem_Child.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameHelper.h"
#include "game/data/PropItemID.h"
#include "game/foundation/UICommpentExtensionMethodes.h"

namespace game {

GP_REGISTER(UIRoadMap_ListViewItem_Child, "UIRoadMap_ListViewItem_Child", "UIRoadMap_ListViewItem_Child") {
    t.Field("Bg", &UIRoadMap_ListViewItem_Child::Bg);
    t.Field("IcoLock", &UIRoadMap_ListViewItem_Child::IcoLock);
    t.Field("Prop", &UIRoadMap_ListViewItem_Child::Prop);
    t.Field("IcoGet", &UIRoadMap_ListViewItem_Child::IcoGet);
    t.Field("BtnCollect", &UIRoadMap_ListViewItem_Child::BtnCollect);
    t.Field("BtnInfo", &UIRoadMap_ListViewItem_Child::BtnInfo);
    t.Field("PropText", &UIRoadMap_ListViewItem_Child::PropText);
}

namespace {
void Alpha(engine::Graphic* g, float a) {
    if (g) UICommpentExtensionMethodes::SetAlpha(g, a);
}
}  // namespace

// The status number is used directly as an index into kLooks, and the graphics are then dimmed or
// hidden by alpha alone. SetStatus(2), for example, switches the collect button off, shows IcoGet
// in full, hides the text and the lock, and draws the background and prop at 0.7.
void UIRoadMap_ListViewItem_Child::SetStatus(int status) {
    struct Look {
        bool collect;
        float get, text, lock, bg, prop;
    };
    // The rows must stay in the order of the Status enum, and the values in the order of Look's
    // fields: collect, get, text, lock, bg, prop.
    static constexpr Look kLooks[] = {
        {false, 0, 1, 1, 1, 1},                                 // Lock
        {true, 0, 1, 0, 1, 1},                                  // Unlock
        {false, 1, 0, 0, kCollectedAlpha, kCollectedAlpha},     // Collected
    };
    // The bounds test comes before the lookup, so a bad number reads nothing outside the table and
    // status_ keeps its last value.
    if (status < 0 || status > static_cast<int>(Status::Collected)) return;
    const Look& look = kLooks[status];
    status_ = status;
    if (BtnCollect) BtnCollect->SetActive(look.collect);
    Alpha(IcoGet.get(), look.get);
    Alpha(PropText.get(), look.text);
    Alpha(IcoLock.get(), look.lock);
    Alpha(Bg.get(), look.bg);
    Alpha(Prop.get(), look.prop);
}

// Gives a zero size when the transform is no RectTransform, and SetInfo then fits its sprite to
// zero.
engine::Vector2 UIRoadMap_ListViewItem_Child::CellSize() const {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    return rt ? rt->rect().size() : engine::Vector2{};
}

void UIRoadMap_ListViewItem_Child::SetInfo(std::span<const int> ids, std::span<const int> counts,
                                           const engine::SpriteAtlas* atlas, std::string_view spriteName) {
    const engine::Vector2 cell = CellSize();
    // The number of ids alone picks the layout; counts plays no part in the box case.
    if (ids.size() > 1) {
        std::shared_ptr<engine::Sprite> box = atlas ? atlas->GetSprite(spriteName) : nullptr;
        if (Prop) UICommpentExtensionMethodes::SetSpriteFitWidth(Prop.get(), box, cell.x * kBoxWidthShare);
        if (PropText) PropText->set_text("");
        if (BtnInfo) BtnInfo->SetActive(true);
        return;
    }
    // Empty spans fall back to id 0 and count 0, so a row without items still goes through the
    // icon and text lookups and never reads past a span.
    const int id = ids.empty() ? 0 : ids[0];
    const int count = counts.empty() ? 0 : counts[0];
    const auto type = static_cast<PropItemID>(id);
    if (Prop) UICommpentExtensionMethodes::SetSpriteFitSize(Prop.get(), GameHelper::GetPropItemIcon(type, count), cell * 0.5f);
    if (PropText) PropText->set_text(GameHelper::GetPropItemString(type, count));
    if (BtnInfo) BtnInfo->SetActive(false);
}

}  // namespace game
