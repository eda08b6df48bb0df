// game/foundation/ItemEventCall.h
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

/// A content-wired event that a UI or animation event fires through `Do`.
class ItemEventCall : public engine::Component {
    GP_OBJECT(ItemEventCall, engine::Component)

public:
    engine::UIEvent call;

    void Do() { call.Invoke(); }
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
