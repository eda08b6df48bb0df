// game/data/UIPropItemInfo.h
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PropItemID.h"

namespace engine {
class Sprite;
}

namespace game {

/// A reward slot: one item as its icon from "Texture/PropItem", fitted into `Size`, and its
/// count as text ("x3", a duration, "250"). It sits here, beside the grant rules, because
/// the purchase wait screen fills its slots through the same virtual call the screens use.
class UIPropItemInfo : public engine::Component {
    GP_OBJECT(UIPropItemInfo, engine::Component)

public:
    engine::Ref<engine::Image> ico;
    engine::Ref<engine::Text> content;
    engine::Vector2 Size{120, 120};  ///< The box the icon is fitted into.
    bool isCalcCount = false;        ///< Whether the icon depends on the count (coin amounts).

    /// The int form of the item id, for callers that hold table values.
    void SetPropInfo(int id, int count) { SetPropInfo(static_cast<PropItemID>(id), count); }
    virtual void SetPropInfo(PropItemID id, int count);
    /// Fits a sprite into `Size`, keeping its aspect.
    void SetSpriteAutoFit(std::shared_ptr<engine::Sprite> sprite);

    bool WantsUpdate() const override { return false; }
};

/// The shop's reward slot: coins at the icon's own pixel size, the count always choosing
/// the icon, and a backdrop behind the text only for timed unlimited energy.
class UIShop_PropItemInfo : public UIPropItemInfo {
    GP_OBJECT(UIShop_PropItemInfo, UIPropItemInfo)

public:
    engine::Ref<engine::Image> ico_text_bg;  ///< May be absent.

    void SetPropInfo(PropItemID id, int count) override;
};

}  // namespace game
