// game/framework/AudioManager.h
#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/framework/AudioNode.h"
#include "game/framework/RefPool.h"

namespace game {

/// The sound player: clips play on pooled sound nodes and are addressed by integer handles
/// (-1 when nothing played). A handle names one playback: once that sound ended or was
/// stopped, the handle does nothing, even when its node plays something else.
/// The framework main object finds or makes it among its children; the audio kit frees
/// finished nodes every frame.
class AudioManager : public engine::Component {
    GP_OBJECT(AudioManager, engine::Component)

public:
    static inline engine::Ref<AudioManager> instance;

    ~AudioManager() override;

    /// Builds the node pool with the main object's bound (sound_pool_max).
    void Init();

    int PlaySound2D(std::shared_ptr<engine::AudioClip> clip, bool isLoop = false, float _pitch = 1);
    int PlaySoundAtPoint(std::shared_ptr<engine::AudioClip> clip, const engine::Vector3& Pos, bool isLoop = false);
    /// The node now playing; null when the clip is missing or the manager is muted.
    AudioNode* PlaySound2D_Node(std::shared_ptr<engine::AudioClip> clip, bool isLoop = false, float _pitch = 1);
    AudioNode* PlaySoundAtPoint_Node(std::shared_ptr<engine::AudioClip> clip, const engine::Vector3& Pos,
                                     bool isLoop = false);

    // With `_time` > 0 the volume fades (unscaled seconds) and the action happens at its end.
    void Pause(int _handle, float _time = 0);
    void Resume(int _handle, float _time = 0);
    void Stop(int _handle, float _time = 0);
    void PauseAll(float _time = 0);
    void ResumeAll(float _time = 0);
    void StopAll(float _time = 0);
    void MuteAll(float _time, bool _isMute = true);

    bool muted() const { return _muted; }
    /// While muted nothing new plays; setting it also mutes or unmutes every sound over 0.3 s.
    void set_muted(bool value);
    float volume() const { return _volume; }
    /// Sets the master volume and, at once, the volume of every sound in use.
    void set_volume(float value);

    /// Makes `_len` new nodes for the pool (as far as its bound allows).
    void CachePoolNode(int _len);
    /// Idle nodes in the pool.
    int GetCacheCount() const { return nodePool ? nodePool->GetRefCount() : 0; }

    AudioNode* Allocate();
    void Free(AudioNode* _node);
    /// The node in use playing the sound of that handle; null when that sound is over.
    AudioNode* GetPlayingNode(int _handle) const;
    /// Frees every node in use that no longer plays (a paused node still counts as playing).
    void Logic(float _time);

    const std::vector<AudioNode*>& usingNodes() const { return usingNodes_; }

    bool WantsUpdate() const override { return false; }

private:
    void PauseNode(AudioNode& node, float time);
    void ResumeNode(AudioNode& node, float time);
    void StopNode(AudioNode& node, float time);
    void MuteNode(AudioNode& node, float time, bool mute);
    /// Runs `action` on the node at the end of a fade, if it still plays the same sound.
    template <class F>
    void AfterFade(AudioNode& node, float target, float time, F action);
    int NextHandle();

    std::unique_ptr<RefPool<AudioNode>> nodePool;
    std::vector<AudioNode*> usingNodes_;  ///< Owned while in use, in allocation order.
    float _volume = 1;
    bool _muted = false;
    int lastHandle_ = -1;
};

}  // namespace game
