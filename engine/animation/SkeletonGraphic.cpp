// engine/animation/SkeletonGraphic.cpp
#include "engine/animation/SkeletonGraphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Plays named clips on a fixed number of tracks over one object and shows its parts by skin. Awake
// records the poses of the objects below it, then applies the starting skin and animation.
// SetAnimation starts a clip on a track, and Step advances the tracks in rising order, so a higher
// track overwrites what a lower one posed on the same property. The complete handlers called from
// Step may change tracks or destroy the component, which is why Step checks for both after each
// call.
GP_REGISTER(SkeletonAnimationEntry, "SkeletonAnimationEntry", "Engine.SkeletonAnimationEntry") {
    t.Field("name", &SkeletonAnimationEntry::name);
    t.Field("clip", &SkeletonAnimationEntry::clip);
}

GP_REGISTER(SkeletonSkin, "SkeletonSkin", "Engine.SkeletonSkin") {
    t.Field("name", &SkeletonSkin::name);
    t.Field("parts", &SkeletonSkin::parts);
}

GP_REGISTER(SkeletonGraphic, "SkeletonGraphic", "Engine.SkeletonGraphic") {
    t.Field("animations", &SkeletonGraphic::animations);
    t.Field("skins", &SkeletonGraphic::skins);
    t.Field("initialSkin", &SkeletonGraphic::initialSkin);
    t.Field("startingAnimation", &SkeletonGraphic::startingAnimation);
    t.Field("startingLoop", &SkeletonGraphic::startingLoop);
    t.Field("timeScale", &SkeletonGraphic::timeScale);
    t.Field("unscaledTime", &SkeletonGraphic::unscaledTime);
}

namespace {
// CurrentAnimation returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNone;
}

void SkeletonGraphic::Awake() {
    tracks_.resize(kMaxTracks);
    setup_.clear();
    // Recorded before the starting skin and animation touch the parts, or their changes would
    // count as the setup pose. The component's own object is not recorded, so SetToSetupPose does
    // not restore it.
    for (Transform* c : transform()->children()) RecordSetupPose(c);
    if (!initialSkin.empty()) SetSkin(initialSkin);
    if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonGraphic::RecordSetupPose(Transform* t) {
    setup_.push_back(
        {t, t->localPosition(), t->localScale(), t->localRotation(), t->gameObject()->activeSelf()});
    for (Transform* c : t->children()) RecordSetupPose(c);
}

const SkeletonAnimationEntry* SkeletonGraphic::FindAnimation(std::string_view animationName) const {
    for (const SkeletonAnimationEntry& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

bool SkeletonGraphic::CheckTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Warning("SkeletonGraphic on '" + gameObject()->name() + "': no track " + std::to_string(track));
    return false;
}

bool SkeletonGraphic::SetAnimation(int track, std::string_view animationName, bool loop) {
    if (!CheckTrack(track)) return false;
    const SkeletonAnimationEntry* entry = FindAnimation(animationName);
    if (!entry || !entry->clip) {
        Log::Warning("SkeletonGraphic on '" + gameObject()->name() + "': no animation '" +
                     std::string(animationName) + "'");
        return false;
    }
    // The vector goes straight to its full size and then stays there, so the Track reference held
    // in Step remains valid when a handler calls this.
    if (tracks_.size() < kMaxTracks) tracks_.resize(kMaxTracks);  // called before waking
    Track& t = tracks_[track];
    t.name = entry->name;
    t.passes = 0;
    t.playback.Start(entry->clip, gameObject(), 0.0f, loop ? WrapMode::Loop : WrapMode::Clamp);
    t.playback.Apply();
    return true;
}

void SkeletonGraphic::ClearTrack(int track) {
    if (!CheckTrack(track) || track >= static_cast<int>(tracks_.size())) return;
    tracks_[track].playback.Stop();
    tracks_[track].name.clear();
}

const std::string& SkeletonGraphic::CurrentAnimation(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return kNone;
    return tracks_[track].name;
}

bool SkeletonGraphic::SetSkin(std::string_view skinName) {
    const SkeletonSkin* chosen = nullptr;
    // No early exit, so of two skins with one name the last is chosen; FindAnimation takes the
    // first.
    for (const SkeletonSkin& s : skins)
        if (s.name == skinName) chosen = &s;
    if (!chosen) {
        Log::Warning("SkeletonGraphic on '" + gameObject()->name() + "': no skin '" + std::string(skinName) +
                     "'");
        return false;
    }
    skin_ = chosen->name;
    auto setParts = [&](const SkeletonSkin& s, bool on) {
        for (const std::string& path : s.parts)
            if (Transform* part = transform()->Find(path)) part->gameObject()->SetActive(on);
    };
    for (const SkeletonSkin& s : skins)
        if (&s != chosen) setParts(s, false);
    // The chosen skin goes last so that shared parts end up on: if A has hat and boots and B has
    // hat and cape, choosing B turns the hat off and on again, and the boots off. Parts in no skin
    // are left alone.
    setParts(*chosen, true);
    return true;
}

void SkeletonGraphic::SetToSetupPose() {
    for (const SetupPart& p : setup_) {
        Transform* t = p.transform.get();
        if (!t) continue;
        t->set_localPosition(p.position);
        t->set_localRotation(p.rotation);
        t->set_localScale(p.scale);
        if (t->gameObject()->activeSelf() != p.active) t->gameObject()->SetActive(p.active);
    }
    if (!skin_.empty()) SetSkin(skin_);  // the skin decides which parts show
}

void SkeletonGraphic::Update() {
    Step(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void SkeletonGraphic::Step(float dt) {
    Ref<SkeletonGraphic> self(this);
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
        Track& t = tracks_[i];
        if (!t.playback.playing()) continue;
        const AnimationClip& clip = *t.playback.clip();
        const unsigned generation = t.playback.generation();
        t.playback.Advance(dt * timeScale, [](const AnimationEvent&) { return true; });
        // A pass ends at each multiple of the length (the length itself for a single play).
        int done = clip.length > 0.0f ? static_cast<int>(std::floor(t.playback.time() / clip.length))
                                      : (t.playback.time() >= 0.0f ? 1 : 0);
        // The time of a single play keeps growing while its pose is held, so the cap keeps
        // completion to one call.
        if (t.playback.wrapMode() == WrapMode::Clamp) done = std::min(done, 1);
        while (t.passes < done) {
            ++t.passes;
            std::string name = t.name;  // a handler may set another animation on the track
            complete.Invoke(i, name);
            if (!self) return;
            // The handler restarted or cleared the track, and done was computed for the old clip.
            if (t.playback.generation() != generation) break;
        }
    }
}

}  // namespace engine
