#include "game/framework/AudioNode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tweens.h"
#include "game/framework/AudioManager.h"

namespace game {

AudioNode::AudioNode() {
    engine::Transform* home = AudioManager::instance ? AudioManager::instance->transform() : nullptr;
    engine::GameObject* object = engine::GameObject::Create("AudioNode", home);
    engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    player = source;
}

AudioNode::~AudioNode() { KillFade(); }

void AudioNode::KillFade() {
    if (engine::Runtime::Exists()) engine::Tweens::Kill(this);
}

engine::Tween AudioNode::VolumeTo(float v, float t) {
    KillFade();
    float target = (AudioManager::instance ? AudioManager::instance->volume() : 1.0f) * v;
    engine::Ref<engine::AudioSource> source = player;
    return engine::Tweens::To([source] { return source ? source->volume : 0.0f; },
                              [source](float value) {
                                  if (source) source->volume = value;
                              },
                              target, t)
        .SetUpdate(true)
        .SetTarget(static_cast<const void*>(this));
}

void AudioNode::Reset() {
    KillFade();
    handle = -1;
    isPause = false;
    if (!player) return;
    player->Stop();
    player->SetClip(nullptr);
    player->playOnAwake = false;
    // What one kind of play sets and the other does not: a node reused after a looping point
    // sound must not play the next one-shot looped, in 3D, or at the old pitch.
    player->loop = false;
    player->spatialBlend = 0;
    player->pitch = 1;
    player->outputGroup.clear();
}

void AudioNode::Destroy() {
    if (player) engine::Destroy(player->gameObject());
}

}  // namespace game
