// game/meta/UIRoadMap_ListViewItem_Child.h
#pragma once
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class SpriteAtlas;
}

namespace game {

/// One reward cell of a road-map level: the free or the golden reward, locked, ready to
/// collect or collected.
class UIRoadMap_ListViewItem_Child : public engine::Component {
    GP_OBJECT(UIRoadMap_ListViewItem_Child, engine::Component)

public:
    enum class Status { Lock = 0, Unlock = 1, Collected = 2 };
    /// The box sprite fills this share of the cell's width; one item fills half the cell.
    static constexpr float kBoxWidthShare = 0.72f;
    static constexpr float kCollectedAlpha = 0.7f;

    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Image> IcoLock;
    engine::Ref<engine::Image> Prop;
    engine::Ref<engine::Image> IcoGet;
    engine::Ref<engine::GameObject> BtnCollect;
    engine::Ref<engine::GameObject> BtnInfo;  ///< May be absent.
    engine::Ref<engine::Text> PropText;

    /// Shows the status by alphas (the graphics stay active) and the collect button; a value
    /// that is no status changes nothing.
    void SetStatus(int status);
    /// The status shown last; -1 before the first.
    int status() const { return status_; }
    /// More than one item: the atlas's box sprite, no text, the info button. One item: its
    /// icon and text, no info button. An atlas or sprite that is missing leaves the box empty.
    void SetInfo(std::span<const int> ids, std::span<const int> counts, const engine::SpriteAtlas* atlas,
                 std::string_view spriteName);

    bool WantsUpdate() const override { return false; }

private:
    /// The cell's own size, to fit the reward into.
    engine::Vector2 CellSize() const;
    int status_ = -1;
};

}  // namespace game
