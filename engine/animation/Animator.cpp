// engine/animation/Animator.cpp
#include "engine/animation/Animator.h"

#include <algorithm>
#include <exception>

#include "engine/animation/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

// Plays one named state at a time on an object and delivers the events of its clip. Play and the
// first OnEnable both lead to StartState, which hands the clip to the playback. Step then advances
// it and passes each fired event to FireEvent. Being enabled registers the animator with the
// AnimatorSystem, and being disabled removes it.
GP_REGISTER(AnimatorState, "AnimatorState", "Engine.AnimatorState") {
    t.Field("name", &AnimatorState::name);
    t.Field("clip", &AnimatorState::clip);
    t.Field("speed", &AnimatorState::speed);
}

GP_REGISTER(Animator, "Animator", "Engine.Animator") {
    t.Field("states", &Animator::states);
    t.Field("defaultState", &Animator::defaultState);
    t.Field("speed", &Animator::speed);
    t.Field("updateMode", &Animator::updateMode);
}

// The first match wins when names repeat. The pointer goes into the states list, so changing that
// list can invalidate it.
const AnimatorState* Animator::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// Turns a fraction of the clip into seconds: 0.5 of a 2 second clip is 1. kKeepTime is a marker
// and is passed on unscaled. An unknown state gets length 0 here and its warning in
// PlayInFixedTime.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const AnimatorState* state = FindState(stateName);
    float length = state && state->clip ? state->clip->length : 0.0f;
    PlayInFixedTime(stateName, layer, normalizedTime == kKeepTime ? kKeepTime : normalizedTime * length);
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float seconds) {
    const std::string& owner = gameObject() ? gameObject()->name() : name();
    if (layer != -1 && layer != 0) {
        Log::Warning("Animator on '" + owner + "': no layer " + std::to_string(layer));
        return;
    }
    const AnimatorState* state = FindState(stateName);
    if (!state) {
        Log::Warning("Animator on '" + owner + "': no state '" + std::string(stateName) + "'");
        return;
    }
    // Without an explicit time, asking for the state already current does not restart it; with
    // one, it starts again from that time.
    if (seconds == kKeepTime && current_ == stateName) return;
    StartState(*state, seconds == kKeepTime ? 0.0f : seconds);
}

// Copies the state's speed, so a later edit in the list counts only from the next start.
void Animator::StartState(const AnimatorState& state, float seconds) {
    current_ = state.name;
    stateSpeed_ = state.speed;
    playback_.Start(state.clip, gameObject(), seconds);
    holdFirstStep_ = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    info.name = current_;
    info.speed = stateSpeed_;
    if (const auto& clip = playback_.clip()) {
        info.length = clip->length;
        info.loop = clip->isLooping();
        // A clip of length 0 reports 1, as finished, which also avoids dividing by zero.
        info.normalizedTime = clip->length > 0.0f ? playback_.time() / clip->length : 1.0f;
    }
    return info;
}

std::vector<std::shared_ptr<AnimationClip>> Animator::animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    // States may share a clip; it is listed once, at its first place.
    for (const AnimatorState& s : states)
        if (s.clip && std::find(out.begin(), out.end(), s.clip) == out.end()) out.push_back(s.clip);
    return out;
}

void Animator::Step(float deltaTime) {
    if (!playback_.playing()) return;
    // The first step after a start advances by 0, so the state begins at its start time, not one
    // frame in. Later steps multiply both speeds: 2 and 0.5 give normal speed.
    float dt = holdFirstStep_ ? 0.0f : deltaTime * speed * stateSpeed_;
    holdFirstStep_ = false;
    playback_.Advance(dt, [this](const AnimationEvent& e) { return FireEvent(e); });
}

// The result says whether the animator still exists and is active, since a handler may destroy or
// disable it. The Ref is tested first, so no member is used once it is gone. Handler exceptions
// are logged here and do not reach the playback.
bool Animator::FireEvent(const AnimationEvent& event) {
    Ref<Animator> self(this);
    GameObject* object = gameObject();
    if (event.ownerId != 0) {
        try {
            SendToOwner(*object, event);
        } catch (const std::exception& e) {
            Log::Error("Exception in animation event '" + event.functionName + "': " + e.what());
        }
        return self && isActiveAndEnabled();
    }
    // Checks for a receiver beforehand, so that an event nobody handles gives a warning.
    bool received = false;
    for (const auto& c : object->components())
        if (c->GetType().FindMethod(event.functionName)) received = true;
    if (!received) {
        Log::Warning("Animation event '" + event.functionName + "' of clip '" +
                     (playback_.clip() ? playback_.clip()->name : std::string()) + "' has no receiver on '" +
                     object->name() + "'");
    } else {
        try {
            SendMessage(event.functionName, event.argument());
        } catch (const std::exception& e) {
            Log::Error("Exception in animation event '" + event.functionName + "': " + e.what());
        }
    }
    return self && isActiveAndEnabled();
}

void Animator::OnEnable() {
    Runtime::Get().System<AnimatorSystem>().Add(this);
    // Enabling again must not restart the default state.
    if (everEnabled_) return;
    everEnabled_ = true;
    // A state started before the first enable is kept instead of the default.
    if (!current_.empty() || states.empty()) return;
    const AnimatorState* first = defaultState.empty() ? &states.front() : FindState(defaultState);
    if (!first) {
        Log::Warning("Animator on '" + gameObject()->name() + "': no default state '" + defaultState + "'");
        return;
    }
    StartState(*first, 0.0f);
}

void Animator::OnDisable() {
    // The system may be absent here, and then there is nothing to leave.
    if (auto* system = Runtime::Get().FindSystem<AnimatorSystem>()) system->Remove(this);
}

}  // namespace engine
