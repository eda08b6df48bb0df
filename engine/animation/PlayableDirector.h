// engine/animation/PlayableDirector.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/animation/Notification.h"
#include "engine/core/Component.h"

namespace engine {

/// One clip on the timeline: played on the object at `path` below the director's object ("" the
/// director's own), starting `start` seconds into the timeline. Its events are sent to that object.
struct DirectorTrack {
    GP_RECORD(DirectorTrack)
    std::string path;
    float start = 0.0f;
    std::shared_ptr<AnimationClip> clip;
};

/// What happens when the timeline reaches its end: hold the last frame (still playing), start
/// again, or stop.
enum class DirectorWrapMode { Hold, Loop, None };
enum class PlayState { Stopped, Playing, Paused };

/// Plays a timeline of clips over time and tells listeners when it is played, paused and stopped.
class PlayableDirector : public Component {
    GP_OBJECT(PlayableDirector, Component)

public:
    std::vector<DirectorTrack> tracks;
    bool playOnAwake = true;
    DirectorWrapMode extrapolationMode = DirectorWrapMode::None;
    bool useUnscaledTime = false;

    /// Told after Play starts or resumes the timeline.
    Notification<PlayableDirector&> played;
    /// Told after Pause.
    Notification<PlayableDirector&> paused;
    /// Told after Stop, also when the timeline ends with the wrap mode None.
    Notification<PlayableDirector&> stopped;

    /// The end of the last track, in seconds.
    double duration() const;
    double time() const { return time_; }
    /// Moves to a time (clamped to 0..duration) and shows it; events between are not fired.
    void set_time(double seconds);
    PlayState state() const { return state_; }

    /// Starts from 0 when stopped, resumes when paused; nothing when playing.
    void Play();
    void Pause();
    /// Back to time 0; nothing plays until the next Play.
    void Stop();
    /// Shows the current time without moving it.
    void Evaluate();

    /// Moves the timeline by dt seconds now; Update does it with the frame time while playing.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void RestartTracks(double at);
    /// Moves every track to timeline time t, firing the events passed; false when a handler
    /// changed the director (or destroyed it).
    bool MoveTracksTo(double t);

    std::vector<ClipPlayback> playbacks_;
    std::vector<Ref<GameObject>> targets_;
    std::vector<char> started_;  ///< Per track: its playback runs for this pass of the timeline.
    double time_ = 0.0;
    PlayState state_ = PlayState::Stopped;
    unsigned generation_ = 0;  ///< Bumped by Play, Pause, Stop and set_time.
    bool everEnabled_ = false;
};

}  // namespace engine
