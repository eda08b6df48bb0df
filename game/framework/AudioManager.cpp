/*
 * Plays sounds on pooled nodes, each holding an audio source, and names every playback by a
 * handle. A play call takes a node from the pool, gives it a fresh handle and lists it in
 * `usingNodes_`; later calls look the handle up there. Pause, resume, stop and mute act at once or
 * at the end of a volume fade. None of them returns a node to the pool: Logic must run regularly
 * to collect those that have gone quiet.
 */
#include "game/framework/AudioManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/FrameworkMain.h"

namespace game {

GP_REGISTER(AudioManager, "AudioManager", "VxFramework.Core.AudioManager") {}

// Nodes in use are held as raw pointers outside the pool, so they are deleted here.
AudioManager::~AudioManager() {
    for (AudioNode* node : usingNodes_) delete node;
}

void AudioManager::Init() {
    // Runs once; later calls keep the existing pool, which lets Allocate and CachePoolNode call it
    // freely.
    if (nodePool) return;
    int bound = FrameworkMain::instance ? FrameworkMain::instance->sound_pool_max : 50;
    nodePool = std::make_unique<RefPool<AudioNode>>(bound);
}

// After the largest int the count restarts at 0, so handles stay non-negative and -1 remains free
// to mean "no sound".
int AudioManager::NextHandle() {
    // Counts playbacks; never reuses a handle in a run (it would take 2^31 sounds).
    lastHandle_ = lastHandle_ == std::numeric_limits<int>::max() ? 0 : lastHandle_ + 1;
    return lastHandle_;
}

AudioNode* AudioManager::Allocate() {
    Init();
    AudioNode* node = nodePool->Get();
    // Keeps a node from being listed twice, since the destructor would then delete it twice.
    std::erase(usingNodes_, node);
    usingNodes_.push_back(node);
    // A reused node gets a new handle, so a handle kept from its earlier sound no longer finds it.
    node->handle = NextHandle();
    node->isPause = false;
    return node;
}

void AudioManager::Free(AudioNode* _node) {
    if (!_node) return;
    auto it = std::find(usingNodes_.begin(), usingNodes_.end(), _node);
    if (it == usingNodes_.end()) return;  // not ours, or freed already
    usingNodes_.erase(it);
    nodePool->Recycle(_node);
}

AudioNode* AudioManager::GetPlayingNode(int _handle) const {
    // The play methods return -1 when nothing was played, so such a handle can be passed on to
    // Pause or Stop and does nothing.
    if (_handle < 0) return nullptr;
    for (AudioNode* node : usingNodes_)
        if (node->handle == _handle) return node;
    return nullptr;
}

int AudioManager::PlaySound2D(std::shared_ptr<engine::AudioClip> clip, bool isLoop, float _pitch) {
    AudioNode* node = PlaySound2D_Node(std::move(clip), isLoop, _pitch);
    return node ? node->handle : -1;
}

int AudioManager::PlaySoundAtPoint(std::shared_ptr<engine::AudioClip> clip, const engine::Vector3& Pos, bool isLoop) {
    AudioNode* node = PlaySoundAtPoint_Node(std::move(clip), Pos, isLoop);
    return node ? node->handle : -1;
}

AudioNode* AudioManager::PlaySound2D_Node(std::shared_ptr<engine::AudioClip> clip, bool isLoop, float _pitch) {
    // While muted, new sounds are not started at all, so they will not be heard after unmuting
    // either.
    if (!clip || _muted) return nullptr;
    AudioNode* node = Allocate();
    engine::AudioSource* source = node->player.get();
    if (!source) {  // its object was destroyed from outside
        Free(node);
        return nullptr;
    }
    // A one-shot cannot loop, so a looping sound is set as the source's own clip and played from
    // there.
    if (isLoop) {
        source->SetClip(clip);
        source->loop = true;
        source->Play();
    } else {
        source->PlayOneShot(clip);
    }
    source->volume = _volume;
    source->pitch = _pitch;
    source->mute = false;
    return node;
}

// Unlike the 2D version, it uses the source's own clip for single sounds too, and places the
// source before playing. `spatialBlend` 1 makes the sound fully positional.
AudioNode* AudioManager::PlaySoundAtPoint_Node(std::shared_ptr<engine::AudioClip> clip, const engine::Vector3& Pos,
                                               bool isLoop) {
    if (!clip || _muted) return nullptr;
    AudioNode* node = Allocate();
    engine::AudioSource* source = node->player.get();
    if (!source) {
        Free(node);
        return nullptr;
    }
    source->transform()->set_position(Pos);
    source->SetClip(clip);
    source->loop = isLoop;
    source->spatialBlend = 1;
    source->volume = _volume;
    source->mute = false;
    source->Play();
    return node;
}

// Fades the node's volume to `target` over `time`, then runs `action` on the node. An earlier fade
// is killed first, so two never pull at the same volume. The callbacks hold Refs, since the source
// or the manager may be destroyed before the fade ends.
template <class F>
void AudioManager::AfterFade(AudioNode& node, float target, float time, F action) {
    engine::Ref<engine::AudioSource> source = node.player;
    engine::Ref<AudioManager> self(this);
    int handle = node.handle;
    node.KillFade();
    engine::Tweens::To([source] { return source ? source->volume : 0.0f; },
                       [source](float value) {
                           if (source) source->volume = value;
                       },
                       target, time)
        .SetUpdate(true)
        .SetTarget(static_cast<const void*>(&node))
        .OnComplete([self, handle, action] {
            if (!self) return;
            // The node is looked up by handle, not kept by pointer: if it was freed and reused for
            // another sound during the fade, the old handle finds nothing and the action is
            // skipped.
            if (AudioNode* still = self->GetPlayingNode(handle)) action(*still);
        });
}

void AudioManager::PauseNode(AudioNode& node, float time) {
    auto pause = [](AudioNode& n) {
        if (n.player) n.player->Pause();
        // This flag is what makes Logic keep a paused node instead of recycling it as finished.
        n.isPause = true;
    };
    if (time > 0)
        AfterFade(node, 0, time, pause);
    else
        pause(node);
}

void AudioManager::ResumeNode(AudioNode& node, float time) {
    auto resume = [](AudioNode& n) {
        if (n.player) n.player->UnPause();
        n.isPause = false;
    };
    if (time > 0)
        AfterFade(node, _volume, time, resume);
    else
        resume(node);
}

// Stopping clears the pause flag too, because Logic would otherwise keep the silent node in use.
// The node stays listed until Logic collects it, so StopAll can walk the list while stopping.
void AudioManager::StopNode(AudioNode& node, float time) {
    auto stop = [](AudioNode& n) {
        if (n.player) n.player->Stop();
        n.isPause = false;
    };
    if (time > 0)
        AfterFade(node, 0, time, stop);
    else
        stop(node);
}

void AudioManager::MuteNode(AudioNode& node, float time, bool mute) {
    auto apply = [mute](AudioNode& n) {
        if (n.player) n.player->mute = mute;
    };
    if (time > 0)
        AfterFade(node, mute ? 0 : _volume, time, apply);
    else
        apply(node);
}

void AudioManager::Pause(int _handle, float _time) {
    if (AudioNode* node = GetPlayingNode(_handle)) PauseNode(*node, _time);
}
void AudioManager::Resume(int _handle, float _time) {
    if (AudioNode* node = GetPlayingNode(_handle)) ResumeNode(*node, _time);
}
void AudioManager::Stop(int _handle, float _time) {
    if (AudioNode* node = GetPlayingNode(_handle)) StopNode(*node, _time);
}
void AudioManager::PauseAll(float _time) {
    for (AudioNode* node : usingNodes_) PauseNode(*node, _time);
}
void AudioManager::ResumeAll(float _time) {
    for (AudioNode* node : usingNodes_) ResumeNode(*node, _time);
}
void AudioManager::StopAll(float _time) {
    for (AudioNode* node : usingNodes_) StopNode(*node, _time);
}
void AudioManager::MuteAll(float _time, bool _isMute) {
    for (AudioNode* node : usingNodes_) MuteNode(*node, _time, _isMute);
}

void AudioManager::set_muted(bool value) {
    _muted = value;
    MuteAll(0.3f, value);
}

// Stored for later sounds and as the level fades return to, and written directly to every listed
// source.
void AudioManager::set_volume(float value) {
    _volume = value;
    for (AudioNode* node : usingNodes_)
        if (node->player) node->player->volume = value;
}

void AudioManager::CachePoolNode(int _len) {
    Init();
    for (int i = 0; i < _len; ++i) {
        // Only as many as the bound keeps: a node the pool would drop leaves its object behind.
        if (nodePool->GetRefCount() + nodePool->RefUseCount() >= nodePool->MaxCount()) return;
        // Fills the pool ahead of use. The check counts idle and used nodes together: with a bound
        // of 50, 45 existing nodes and `_len` 10, five are added.
        nodePool->Add(std::make_unique<AudioNode>());
    }
}

// Recycles nodes whose sound has ended or whose source is gone; paused ones are kept.
void AudioManager::Logic(float /*_time*/) {
    for (size_t i = 0; i < usingNodes_.size();) {
        AudioNode* node = usingNodes_[i];
        engine::AudioSource* source = node->player.get();
        bool playing = source && (source->isPlaying() || source->isPaused() || node->isPause);
        if (playing) {
            ++i;
            continue;
        }
        // Erasing moves the next node into position i, so i advances only when a node is kept.
        usingNodes_.erase(usingNodes_.begin() + static_cast<std::ptrdiff_t>(i));
        nodePool->Recycle(node);
    }
}

}  // namespace game
