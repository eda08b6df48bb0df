// game/ui/UIContentScrollViewItem.h
#pragma once
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

/// The view of one row of a content list; screens derive their row content from it.
class UIContentScrollViewItem : public engine::Component {
    GP_OBJECT(UIContentScrollViewItem, engine::Component)

public:
    int ItemIndex = 0;  ///< The row it shows.
    float ItemSize = 0;
    float ItemPadding = 0;

    /// Its own transform as a rectangle; null when it has none.
    engine::RectTransform* rt() const;

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
