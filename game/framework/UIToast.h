// game/framework/UIToast.h
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

/// A short message at 70 % of the screen height: it grows in 0.35 s, holds 0.5 s, fades out
/// in 0.6 s and is destroyed.
class UIToast : public engine::Component {
    GP_OBJECT(UIToast, engine::Component)

public:
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Text> text;

    void Begin(const std::string& message);
    virtual void CallAnimation();
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
