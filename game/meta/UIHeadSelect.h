// game/meta/UIHeadSelect.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/UIHeadImage.h"

namespace game {

/// One choice cell of the profile: an avatar image that shows the choice.
class UIHeadSelect : public engine::Component {
    GP_OBJECT(UIHeadSelect, engine::Component)

public:
    engine::Ref<UIHeadImage> headInfo;

    void SetHeadInfo(int bgId, int headId) {
        if (headInfo) headInfo->SetHeadInfo(bgId, headId);
    }
    void SetHeadInfo(int packed) {
        if (headInfo) headInfo->SetHeadInfo(packed);
    }
    bool WantsUpdate() const override { return false; }
};

}  // namespace game
