/*
 * Plays a main clip and overlapping one-shots by holding ids of voices that live in the shared
 * software mixer. Calls that start, stop or query voices take the audio system's lock first, and
 * voices are started and updated with a parameter set built afresh from the public fields.
 * AudioSystem calls Push under its own lock at the end of the frame, which carries over later
 * field edits and drops the ids of ended voices. Pause is a single flag for the whole source and
 * travels with those parameters.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"

namespace engine {

GP_REGISTER(AudioSource, "AudioSource", "Engine.AudioSource") {
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("mute", &AudioSource::mute);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Field("outputGroup", &AudioSource::outputGroup);
    t.Method("Play", &AudioSource::Play);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
    t.Method("Stop", &AudioSource::Stop);
}

namespace {
constexpr float kMaxPitch = 3.0f;

AudioSystem& System() {
    return Runtime::Get().System<AudioSystem>();
}

std::string Describe(const AudioSource& s) {
    return "AudioSource on '" + (s.gameObject() ? s.gameObject()->name() : std::string("?")) + "'";
}
}  // namespace

std::shared_ptr<AudioClip> AudioSource::clipAsset() {
    if (clip != loadedPath_) {
        // The path is recorded before the load, so one that fails is not tried again until the
        // field changes.
        loadedPath_ = clip;
        clip_ = clip.empty() ? nullptr : Resources::Load<AudioClip>(clip);  // a failure is logged once
    }
    return clip_;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    clip_ = std::move(value);
    clip = clip_ ? clip_->path() : std::string();
    // Marking the path as loaded makes clipAsset return this clip instead of loading one by path.
    loadedPath_ = clip;
}

int AudioSource::ResolveGroup() {
    AudioMixer& mixer = System().mixer();
    // The cached index holds while both the name and the group tree are unchanged, so a missing
    // group is not searched for and warned about every frame. groupVersion_ starts at -1, which no
    // mixer version equals, so the first call does the lookup.
    if (outputGroup == resolvedGroup_ && groupVersion_ == mixer.structureVersion()) return groupIndex_;
    resolvedGroup_ = outputGroup;
    groupVersion_ = mixer.structureVersion();
    groupIndex_ = outputGroup.empty() ? -1 : mixer.FindGroup(outputGroup);
    if (!outputGroup.empty() && groupIndex_ < 0)
        Log::Warning(Describe(*this) + ": no mixer group '" + outputGroup +
                     "'; it plays straight to the output");
    return groupIndex_;
}

VoiceParams AudioSource::Params(float scale, bool looping) {
    VoiceParams p;
    // The product is clamped, not the volume: 0.8 at a scale of 0.5 gives 0.4, while 2 at 0.5
    // still gives 1.
    p.gain = mute ? 0.0f : std::clamp(volume * scale, 0.0f, 1.0f);
    p.pitch = std::clamp(pitch, 0.0f, kMaxPitch);
    p.group = ResolveGroup();
    p.loop = looping;
    p.paused = paused_;
    return p;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning(Describe(*this) + ": cannot play while disabled");
        return;
    }
    // The clip is fetched before the lock is taken, so that a file load does not keep the device
    // waiting.
    auto main = clipAsset();
    auto mix = System().Lock();
    mix->Stop(voice_);
    voice_ = {};
    paused_ = false;
    for (const OneShot& o : oneShots_) mix->Set(o.voice, Params(o.scale, false));  // Play also unpauses them
    // Without a clip, Play has still stopped the old voice and lifted the pause.
    if (!main) return;
    voice_ = mix->Start(main, Params(1.0f, loop));
    if (!voice_.valid())
        Log::Warning(Describe(*this) + ": every voice is busy; '" + main->name() + "' is dropped");
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!isActiveAndEnabled()) {
        Log::Warning(Describe(*this) + ": cannot play while disabled");
        return;
    }
    auto mix = System().Lock();
    // Ended one-shots are forgotten here too, without waiting for the next Push.
    std::erase_if(oneShots_, [&](const OneShot& o) { return !mix->IsActive(o.voice); });
    // The parameters include paused_, so a one-shot started on a paused source gets the paused
    // flag as well.
    VoiceId id = mix->Start(oneShot, Params(volumeScale, false));
    if (!id.valid()) {
        Log::Warning(Describe(*this) + ": every voice is busy; '" + oneShot->name() + "' is dropped");
        return;
    }
    oneShots_.push_back({id, volumeScale});
}

void AudioSource::Pause() {
    if (!Runtime::Exists()) return;
    auto mix = System().Lock();
    // A source with nothing active must not become paused, or a one-shot started right afterwards
    // would carry the paused flag.
    if (!AnyActive(*mix)) return;
    paused_ = true;
    Push(*mix);
}

void AudioSource::UnPause() {
    if (!paused_ || !Runtime::Exists()) return;
    auto mix = System().Lock();
    paused_ = false;
    Push(*mix);
}

void AudioSource::Stop() {
    paused_ = false;
    if (!Runtime::Exists()) return;
    auto mix = System().Lock();
    mix->Stop(voice_);
    voice_ = {};
    for (const OneShot& o : oneShots_) mix->Stop(o.voice);
    oneShots_.clear();
}

bool AudioSource::AnyActive(const SoftwareMixer& mixer) const {
    if (mixer.IsActive(voice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& o) { return mixer.IsActive(o.voice); });
}

bool AudioSource::isPlaying() const {
    if (paused_ || !Runtime::Exists()) return false;
    // The temporary Access lives until the whole expression is evaluated, so the lock covers the
    // full check.
    return AnyActive(*System().Lock());
}

bool AudioSource::isPaused() const {
    if (!paused_ || !Runtime::Exists()) return false;
    return AnyActive(*System().Lock());
}

float AudioSource::time() const {
    if (!Runtime::Exists()) return 0.0f;
    return static_cast<float>(System().Lock()->Time(voice_));
}

// A false from Set is taken to mean that the voice has ended, so one call both updates a voice and
// decides whether to keep its id. Once nothing is active the pause flag is dropped, so that it
// does not carry over to the next sound. The caller must hold the device lock.
void AudioSource::Push(SoftwareMixer& mixer) {
    if (voice_.valid() && !mixer.Set(voice_, Params(1.0f, loop))) voice_ = {};
    std::erase_if(oneShots_, [&](const OneShot& o) { return !mixer.Set(o.voice, Params(o.scale, false)); });
    if (paused_ && !AnyActive(mixer)) paused_ = false;
}

void AudioSource::OnEnable() {
    System().Register(this);
    if (playOnAwake && clipAsset()) Play();
}

void AudioSource::OnDisable() {
    Stop();
    // The system keeps raw pointers and calls Push through them, so a source has to leave the list
    // when it is disabled.
    if (auto* system = Runtime::Get().FindSystem<AudioSystem>()) system->Unregister(this);
}

}  // namespace engine
