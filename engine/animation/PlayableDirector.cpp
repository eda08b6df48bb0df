// engine/animation/PlayableDirector.cpp
#include "engine/animation/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

// Plays clips on a shared timeline, one ClipPlayback per track. Update calls Advance, which asks
// MoveTracksTo to bring the tracks to the new time and send the events passed, then handles the
// timeline's end. playbacks_, targets_ and started_ run parallel to tracks and are sized and
// resolved in RestartTracks. Event handlers can call back into the director or destroy it, so
// Play, Pause, Stop and set_time bump generation_, and a running MoveTracksTo gives up when it
// sees a change.
GP_REGISTER(DirectorTrack, "DirectorTrack", "Engine.DirectorTrack") {
    t.Field("path", &DirectorTrack::path);
    t.Field("start", &DirectorTrack::start);
    t.Field("clip", &DirectorTrack::clip);
}

GP_REGISTER(PlayableDirector, "PlayableDirector", "Engine.PlayableDirector") {
    t.Field("tracks", &PlayableDirector::tracks);
    t.Field("playOnAwake", &PlayableDirector::playOnAwake);
    t.Field("extrapolationMode", &PlayableDirector::extrapolationMode);
    t.Field("useUnscaledTime", &PlayableDirector::useUnscaledTime);
    t.Method("Play", &PlayableDirector::Play);
    t.Method("Pause", &PlayableDirector::Pause);
    t.Method("Stop", &PlayableDirector::Stop);
}

// A track at 2 with a 3 second clip ends at 5; an empty timeline gives 0.
double PlayableDirector::duration() const {
    double end = 0.0;
    for (const DirectorTrack& t : tracks)
        if (t.clip) end = std::max(end, static_cast<double>(t.start) + t.clip->length);
    return end;
}

void PlayableDirector::OnEnable() {
    if (everEnabled_) return;
    everEnabled_ = true;
    if (playOnAwake) Play();
}

void PlayableDirector::Update() {
    if (state_ == PlayState::Playing) Advance(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void PlayableDirector::RestartTracks(double at) {
    const size_t n = tracks.size();
    if (playbacks_.size() != n) {
        playbacks_.resize(n);
        targets_.resize(n);
        started_.resize(n);
    }
    time_ = at;
    for (size_t i = 0; i < n; ++i) {
        started_[i] = 0;
        const DirectorTrack& track = tracks[i];
        Transform* found = transform()->Find(track.path);
        targets_[i] = found ? found->gameObject() : nullptr;
        if (!found)
            Log::Warning("Director on '" + gameObject()->name() + "': no object at '" + track.path + "'");
        // Tracks that start later are neither posed nor started here; their target is already
        // resolved, so MoveTracksTo can start them when their time comes.
        if (!found || !track.clip || at < track.start) continue;
        playbacks_[i].Start(track.clip, found->gameObject(), static_cast<float>(at - track.start));
        playbacks_[i].Apply();
        started_[i] = 1;
    }
}

bool PlayableDirector::MoveTracksTo(double t) {
    Ref<PlayableDirector> self(this);
    const unsigned generation = generation_;
    for (size_t i = 0; i < tracks.size() && i < playbacks_.size(); ++i) {
        const DirectorTrack& track = tracks[i];
        GameObject* target = targets_[i].get();
        double local = t - track.start;
        if (!track.clip || !target || local < 0.0) continue;
        ClipPlayback& playback = playbacks_[i];
        if (!started_[i] || playback.clip() != track.clip) {
            // Starts from the old timeline time, not from t, so that the Advance below covers the
            // whole step. For a track at 2 and a step from 1.9 to 2.1, the clip starts at 0 and
            // moves 0.1, passing its events at 0.
            playback.Start(track.clip, target, static_cast<float>(std::max(time_ - track.start, 0.0)));
            started_[i] = 1;
        }
        bool going =
            playback.Advance(static_cast<float>(local) - playback.time(), [&](const AnimationEvent& e) {
                try {
                    if (e.ownerId != 0)
                        SendToOwner(*target, e);
                    else
                        target->transform()->SendMessage(e.functionName, e.argument());
                } catch (const std::exception& ex) {
                    Log::Error("Exception in timeline event '" + e.functionName + "': " + ex.what());
                }
                // self comes first: once a handler has destroyed the director, no member may be
                // read.
                return self && generation_ == generation && targets_[i];
            });
        // A playback can also stop early because its target went away; the remaining tracks still
        // move then.
        if (!going && (!self || generation_ != generation)) return false;
    }
    return true;
}

void PlayableDirector::Advance(float dt) {
    if (state_ != PlayState::Playing || !(dt >= 0.0f)) return;
    const double end = duration();
    const double next = time_ + dt;
    if (next < end) {
        if (MoveTracksTo(next)) time_ = next;
        return;
    }
    if (!MoveTracksTo(end)) return;
    time_ = end;
    switch (extrapolationMode) {
        case DirectorWrapMode::Hold:
            return;
        case DirectorWrapMode::None:
            Stop();
            return;
        case DirectorWrapMode::Loop: {
            if (end <= 0.0) return;
            // Whole extra passes are dropped: with end 4, a step to 12.5 leaves fmod(8.5, 4) =
            // 0.5, and events of the skipped passes do not fire.
            double rest = std::fmod(next - end, end);
            RestartTracks(0.0);
            for (size_t i = 0; i < started_.size(); ++i) started_[i] = 0;  // so events at 0 fire again
            if (MoveTracksTo(rest)) time_ = rest;
            return;
        }
    }
}

void PlayableDirector::set_time(double seconds) {
    ++generation_;
    double end = duration();
    RestartTracks(std::isfinite(seconds) ? std::clamp(seconds, 0.0, end) : 0.0);
}

void PlayableDirector::Evaluate() {
    for (size_t i = 0; i < playbacks_.size(); ++i)
        if (started_[i]) playbacks_[i].Apply();
}

// Resuming from Paused keeps time_ and the started tracks. From Stopped it goes back to 0, so a
// time set while stopped is lost.
void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    ++generation_;
    if (state_ == PlayState::Stopped) {
        RestartTracks(0.0);
        for (size_t i = 0; i < started_.size(); ++i) started_[i] = 0;  // events at 0 fire on the first step
    }
    state_ = PlayState::Playing;
    played.Invoke(*this);
}

void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    ++generation_;
    state_ = PlayState::Paused;
    paused.Invoke(*this);
}

// The state is settled before listeners are told, so a stopped handler sees time 0 and may call
// Play at once. Objects keep their last pose.
void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped) return;
    ++generation_;
    state_ = PlayState::Stopped;
    time_ = 0.0;
    for (size_t i = 0; i < started_.size(); ++i) started_[i] = 0;
    stopped.Invoke(*this);
}

}  // namespace engine
