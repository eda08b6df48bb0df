// game/framework/SoundMixer.cpp
#include "game/framework/SoundMixer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/BehaviourExtensionMethods.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(SoundMixer, "SoundMixer", "Vx.Lerp.SoundMixer") {
    t.Field("volume", &SoundMixer::volume).Field("pitch", &SoundMixer::pitch);
    t.Method("Play", &SoundMixer::Play).Method("Stop", &SoundMixer::Stop);
}

SoundMixerNode* SoundMixer::operator[](int index) const {
    if (index < 0 || index >= Length()) return nullptr;
    return dynamic_cast<SoundMixerNode*>(groupNode[static_cast<size_t>(index)].lerp.get());
}

// Reads the first node alone, so it cannot show that sources are partly muted.
bool SoundMixer::Mute() const {
    const SoundMixerNode* first = (*this)[0];
    const engine::AudioSource* source = first ? first->player.get() : nullptr;
    if (!source) {
        VxDebug::Warnning("SoundMixer on '" + gameObject()->name() +
                          "': no first node with a source to read mute from");
        return false;
    }
    return source->mute;
}

// Nodes of another type and nodes without a source are skipped, here and in the loops of Play and
// Stop.
void SoundMixer::Mute(bool value) {
    for (int i = 0; i < Length(); ++i)
        if (SoundMixerNode* node = (*this)[i])
            if (engine::AudioSource* source = node->player.get()) source->mute = value;
}

void SoundMixer::Init() {
    VxLerpGroup::Init();
    for (int i = 0; i < Length(); ++i)
        if (SoundMixerNode* node = (*this)[i]) node->mixer = engine::Ref<SoundMixer>(this);
}

void SoundMixer::Play() {
    // Makes the count differ from the one a pending fading stop remembered, which cancels that
    // stop.
    ++plays_;
    for (int i = 0; i < Length(); ++i)
        if (SoundMixerNode* node = (*this)[i])
            if (engine::AudioSource* source = node->player.get()) {
                engine::Tweens::Kill(source);  // a fade of an earlier stop
                source->Play();
            }
}

void SoundMixer::Stop(float _time) {
    // Written as a negation so that a NaN time also stops the sources at once.
    if (!(_time > 0)) {
        StopSources();
        return;
    }
    for (int i = 0; i < Length(); ++i)
        if (SoundMixerNode* node = (*this)[i])
            if (engine::AudioSource* source = node->player.get()) {
                // The tween runs on after this call returns, so it holds a Ref and checks it on
                // each access; a source destroyed during the fade is then left alone.
                engine::Ref<engine::AudioSource> fading(source);
                // An earlier fade would otherwise keep writing the same volume.
                engine::Tweens::Kill(source);
                engine::Tweens::To([fading] { return fading ? fading->volume : 0.0f; },
                                   [fading](float v) {
                                       if (fading) fading->volume = v;
                                   },
                                   0.0f, _time)
                    .SetTarget(source);
            }
    // Take Stop(1) followed by Play half a second later: the count has moved from, say, 3 to 4
    // when the delay ends, so the sources play on.
    const unsigned play = plays_;
    engine::Ref<SoundMixer> self(this);
    // Stop(0.1) fades for 0.1 seconds but stops the sources after 0.35; Stop(2) stops them after
    // 2.
    BehaviourExtensionMethods::DelayToDo(this, std::max(_time, kStopDelay), [self, play] {
        if (SoundMixer* m = self.get(); m && m->plays_ == play) m->StopSources();
    });
}

void SoundMixer::StopSources() {
    for (int i = 0; i < Length(); ++i)
        if (SoundMixerNode* node = (*this)[i])
            if (engine::AudioSource* source = node->player.get()) source->Stop();
}

}  // namespace game
