// game/foundation/VxLerpAnimationClip.h
#pragma once
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipBinding.h"
#include "game/foundation/VxLerpBase.h"

namespace game {

/// Poses its own object as `clip` stands at the clamped value times the clip's length.
class VxLerpAnimationClip : public VxLerpBase {
    GP_OBJECT(VxLerpAnimationClip, VxLerpBase)

public:
    std::shared_ptr<engine::AnimationClip> clip;

protected:
    void _Lerp(float value, bool event) override;

private:
    // The clip's curves resolved once against this object, so posing does no lookups.
    engine::ClipBinding binding_;
    const engine::AnimationClip* boundClip_ = nullptr;
    size_t boundCurves_ = 0;
};

}  // namespace game
