// game/services/LinkItem.h
#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

/// One privacy-link row of the consent dialog: its position in the dialog's link list.
/// A click on the row's button asks the dialog above it to open that link.
class LinkItem : public engine::Component {
    GP_OBJECT(LinkItem, engine::Component)

public:
    int32_t itemIndex = 0;
    int32_t ItemIndex() const { return itemIndex; }
    void set_ItemIndex(int32_t value) { itemIndex = value; }

    /// Listens to the row's button (copies of the row too).
    void Awake() override;
    /// Hands this row to the dialog above it.
    void OnClick();
};

}  // namespace game
