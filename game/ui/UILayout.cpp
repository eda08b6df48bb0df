// game/ui/UILayout.cpp
#include "game/ui/UILayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Stores several arrangements of a set of rectangles and switches between them. A UILayout holds a
// list of layouts, each a list of per-target values, and SwitchLayout applies one by its index.
// Targets that a layout doesn't list keep their current state.
GP_REGISTER(UILayoutParams, "UILayoutParams", "Game.UI.UILayoutParams") {
    t.Field("target", &UILayoutParams::target)
        .Field("pos", &UILayoutParams::pos)
        .Field("localRotation", &UILayoutParams::localRotation)
        .Field("localScale", &UILayoutParams::localScale)
        .Field("size", &UILayoutParams::size)
        .Field("targetActive", &UILayoutParams::targetActive);
}

GP_REGISTER(UILayoutData, "UILayoutData", "Game.UI.UILayoutData") {
    t.Field("paramsList", &UILayoutData::paramsList);
}

GP_REGISTER(UILayout, "UILayout", "Game.UI.UILayout") {
    t.Field("layoutDatas", &UILayout::layoutDatas).Field("Id", &UILayout::Id).Field("OnlyAcitve", &UILayout::OnlyAcitve);
}

// With 3 layouts, ids 0 to 2 are accepted; any other id leaves Id and all targets unchanged.
void UILayout::SwitchLayout(int id) {
    if (id < 0 || id >= static_cast<int>(layoutDatas.size())) {
        engine::Log::Warning("UILayout on '" + gameObject()->name() + "': no layout " + std::to_string(id) + " among " +
                             std::to_string(layoutDatas.size()) + "; ignored");
        return;
    }
    Id = id;
    for (const UILayoutParams& p : layoutDatas[static_cast<size_t>(id)].paramsList) {
        engine::RectTransform* target = p.target.get();
        // An entry whose target is unset or destroyed is skipped, and the rest still apply.
        if (!target) continue;
        // With OnlyAcitve set, a switch leaves position, rotation, scale and size alone and
        // changes only which targets show.
        if (!OnlyAcitve) {
            target->set_anchoredPosition(p.pos);
            target->set_localRotation(p.localRotation);
            target->set_localScale(p.localScale);
            target->set_sizeDelta(p.size);
        }
        if (target->gameObject()->activeInHierarchy() != p.targetActive) target->gameObject()->SetActive(p.targetActive);
    }
}

}  // namespace game
