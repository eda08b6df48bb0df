// engine/animation/Animator.h
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/core/Component.h"

namespace engine {

/// One state of an animator: a clip played at a speed.
struct AnimatorState {
    GP_RECORD(AnimatorState)
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
};

/// What the animator is playing.
struct AnimatorStateInfo {
    std::string name;             ///< Empty when nothing plays.
    float normalizedTime = 0.0f;  ///< Passes so far: 0.5 halfway through the first, 1.5 through the second.
    float length = 0.0f;          ///< Seconds of one pass.
    float speed = 1.0f;           ///< The state's speed.
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

/// Plays clips on its object by state name. Each frame (after every Update and the frame systems that
/// move things, before LateUpdate) it moves the current state's time by the frame time times `speed`
/// and the state's speed, poses the object and its children, and calls the clip's events on the
/// components of its object, in order. It keeps its state while disabled; on first enable it plays
/// `defaultState` (or the first state).
class Animator : public Component {
    GP_OBJECT(Animator, Component)

public:
    std::vector<AnimatorState> states;
    std::string defaultState;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    bool WantsUpdate() const override { return false; }

    /// Starts a state at a share of its length (0 the start, 0.5 halfway). Without a time, a state
    /// already playing goes on and another starts from 0. The pose shows in this frame's animator
    /// step; the time moves on from the next one. Layer -1 or 0 (there is one layer).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    /// As Play, with the time in seconds.
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float seconds = kKeepTime);
    bool HasState(std::string_view stateName) const { return FindState(stateName) != nullptr; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    /// The clips of every state, each once, in state order.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

    /// Advances by deltaTime seconds (before speeds) now, posing and firing events; the frame loop
    /// calls it with the frame time.
    void Step(float deltaTime);

    static constexpr float kKeepTime = -1e30f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    const AnimatorState* FindState(std::string_view stateName) const;
    void StartState(const AnimatorState& state, float seconds);
    bool FireEvent(const AnimationEvent& event);

    ClipPlayback playback_;
    std::string current_;
    float stateSpeed_ = 1.0f;
    bool holdFirstStep_ = false;  ///< The step after Play shows the start time.
    bool everEnabled_ = false;
    int systemSlot_ = -1;
};

}  // namespace engine
