// game/framework/SoundMixer.h
#pragma once
#include "game/foundation/VxLerpGroup.h"
#include "game/framework/SoundMixerNode.h"

namespace game {

/// A layered sound: one percent drives several SoundMixerNodes (its group nodes), each over
/// its own range, so that a single value shapes the volume and pitch of several sources.
class SoundMixer : public VxLerpGroup {
    GP_OBJECT(SoundMixer, VxLerpGroup)

public:
    static constexpr float kStopDelay = 0.35f;  ///< The least wait before a fading stop.

    float volume = 1;
    float pitch = 1;

    /// Number of group nodes.
    int Length() const { return static_cast<int>(groupNode.size()); }
    /// The node at `index`, or null when out of range or not a SoundMixerNode.
    SoundMixerNode* operator[](int index) const;
    /// The first node's source mute (false, logged, without one).
    bool Mute() const;
    /// Mutes or unmutes every node's source.
    void Mute(bool value);

    /// The group's set-up, then every node's mixer is this one.
    void Init() override;
    /// Plays every node's source.
    void Play();
    /// With a time above 0: fades every source to silence over that many seconds of game time
    /// and stops them once the fade is over (and no sooner than kStopDelay); otherwise stops
    /// them at once.
    void Stop(float _time = 0);

private:
    void StopSources();
    unsigned plays_ = 0;  ///< Counts Play calls, so a fading stop never stops a later play.
};

}  // namespace game
