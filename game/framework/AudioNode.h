// game/framework/AudioNode.h
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/IRef.h"

namespace game {

/// One pooled sound player: a sound source on its own scene object named "AudioNode",
/// made under the sound manager's object. Each playback gets a new `handle`, so a handle
/// names one playback and an old one never reaches a later sound on the same node.
class AudioNode : public IRef {
public:
    AudioNode();  ///< Makes the scene object and its source.
    ~AudioNode() override;
    AudioNode(const AudioNode&) = delete;
    AudioNode& operator=(const AudioNode&) = delete;

    engine::Ref<engine::AudioSource> player;
    int handle = -1;  ///< The current playback; -1 while idle.
    bool isPause = false;

    /// Tweens the volume to the manager's volume × `v` over `t` seconds (unscaled).
    engine::Tween VolumeTo(float v, float t);
    /// Stops any fade running on this node.
    void KillFade();

    /// Clears the clip, turns play-on-wake off and ends the playback's handle.
    void Reset() override;
    /// Destroys the node's scene object.
    void Destroy() override;

    bool operator==(const AudioNode& other) const { return handle == other.handle; }
};

}  // namespace game
