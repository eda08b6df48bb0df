// game/framework/SoundMixerNode.cpp
#include "game/framework/SoundMixerNode.h"

#include "game/framework/SoundMixer.h"

namespace game {

GP_REGISTER(SoundMixerNode, "SoundMixerNode", "Vx.Lerp.SoundMixerNode") {
    t.Field("mixer", &SoundMixerNode::mixer)
        .Field("player", &SoundMixerNode::player)
        .Field("baseVolume", &SoundMixerNode::baseVolume)
        .Field("blend", &SoundMixerNode::blend)
        .Field("basePitch", &SoundMixerNode::basePitch)
        .Field("PitchCurve", &SoundMixerNode::PitchCurve);
}

void SoundMixerNode::Awake() {
    // A source set beforehand wins; the lookup only fills an empty reference.
    if (!player) player = GetComponent<engine::AudioSource>();
    VxLerpBase::Awake();
}

void SoundMixerNode::_Lerp(float value, bool event) {
    VxLerpBase::_Lerp(value, event);
    engine::AudioSource* source = player.get();
    if (!source) return;
    const SoundMixer* m = mixer.get();
    // Without a mixer both factors are 1, which leaves the node at its own volume and pitch.
    const float mixerVolume = m ? m->volume : 1;
    const float mixerPitch = m ? m->pitch : 1;
    // The factors multiply, so a single zero silences the source: baseVolume 0.8, blend 0.5, mixer
    // volume 1 and a curve value of 0.5 give 0.2.
    source->volume = baseVolume * blend * mixerVolume * curve.Evaluate(percent);
    source->pitch = mixerPitch * basePitch * PitchCurve.Evaluate(percent);
}

}  // namespace game
