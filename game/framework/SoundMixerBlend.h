// game/framework/SoundMixerBlend.h
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundMixerNode.h"

namespace game {

/// Cross-fades two mixer nodes: a blend of 0 is all `left`, 1 all `right`. The volumes follow
/// at the nodes' next lerp step.
class SoundMixerBlend : public engine::Component {
    GP_OBJECT(SoundMixerBlend, engine::Component)

public:
    engine::Ref<SoundMixerNode> left;
    engine::Ref<SoundMixerNode> right;
    float _blend = 0;

    float blend() const { return _blend; }
    void set_blend(float value) { UpdateBlend(value); }
    /// `_blend` = v; with c = v clamped to 0..1, left's blend = 1 − c and right's = c.
    void UpdateBlend(float v);

    bool WantsUpdate() const override { return false; }
};

}  // namespace game
