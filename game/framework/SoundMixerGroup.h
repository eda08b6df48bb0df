// game/framework/SoundMixerGroup.h
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundMixer.h"

namespace game {

/// Several mixers of which only the selected one is heard; before its first frame it mutes
/// them all and selects mixer 0.
class SoundMixerGroup : public engine::Component {
    GP_OBJECT(SoundMixerGroup, engine::Component)

public:
    int SelectId = 0;
    std::vector<engine::Ref<SoundMixer>> mixers;

    /// The first mixer's mute (false, logged, without one).
    bool Mute() const;
    void Mute(bool value);
    /// Mutes the selected mixer and unmutes mixer `_id`, which becomes the selected one; an id
    /// outside the list changes nothing (logged).
    void Select(int _id);
    void Play();
    void Stop(float _time = 0);
    /// Drives the selected mixer to percent `_p`, with its events.
    void UpdateData(float _p);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    SoundMixer* Selected() const;
};

}  // namespace game
