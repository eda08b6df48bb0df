// game/framework/SoundMixerNode.h
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "game/foundation/VxLerpBase.h"

namespace game {

class SoundMixer;

/// One layer of a sound mixer: its percent shapes the volume and pitch of one sound source
/// through the node's curves. Without a source set it takes the one on its object.
class SoundMixerNode : public VxLerpBase {
    GP_OBJECT(SoundMixerNode, VxLerpBase)

public:
    engine::Ref<SoundMixer> mixer;  ///< Set by the mixer's Init.
    engine::Ref<engine::AudioSource> player;
    float baseVolume = 0;
    float blend = 1;  ///< A cross-fade's share (SoundMixerBlend).
    float basePitch = 1;
    engine::AnimationCurve PitchCurve = engine::AnimationCurve::Constant(0, 1, 1);

    void Awake() override;

protected:
    /// volume = baseVolume × blend × mixer volume × curve(percent);
    /// pitch = mixer pitch × basePitch × PitchCurve(percent).
    void _Lerp(float value, bool event) override;
};

}  // namespace game
