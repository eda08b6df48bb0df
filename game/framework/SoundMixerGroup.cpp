// game/framework/SoundMixerGroup.cpp
#include "game/framework/SoundMixerGroup.h"

#include "engine/core/GameObject.h"
#include "game/framework/VxDebug.h"

namespace game {

GP_REGISTER(SoundMixerGroup, "SoundMixerGroup", "Vx.Lerp.SoundMixerGroup") {
    t.Field("SelectId", &SoundMixerGroup::SelectId).Field("mixers", &SoundMixerGroup::mixers);
    t.Method("Select", &SoundMixerGroup::Select)
        .Method("Play", &SoundMixerGroup::Play)
        .Method("Stop", &SoundMixerGroup::Stop)
        .Method("UpdateData", &SoundMixerGroup::UpdateData);
}

void SoundMixerGroup::Start() {
    // Everything is muted first because Select mutes only the mixer at SelectId and would leave
    // the others as they were.
    Mute(true);
    Select(0);
}

bool SoundMixerGroup::Mute() const {
    const SoundMixer* first = mixers.empty() ? nullptr : mixers.front().get();
    if (!first) {
        VxDebug::Warnning("SoundMixerGroup on '" + gameObject()->name() +
                          "': no first mixer to read mute from");
        return false;
    }
    return first->Mute();
}

void SoundMixerGroup::Mute(bool value) {
    for (const auto& m : mixers)
        if (SoundMixer* mixer = m.get()) mixer->Mute(value);
}

void SoundMixerGroup::Select(int _id) {
    // The test comes before any change, so a refused id leaves the current mixer as it was. The
    // sign is tested before the cast, which would turn -1 into a huge index; an empty reference in
    // the list is refused too.
    if (_id < 0 || static_cast<size_t>(_id) >= mixers.size() || !mixers[static_cast<size_t>(_id)]) {
        VxDebug::Warnning("SoundMixerGroup on '" + gameObject()->name() + "': no mixer " +
                          std::to_string(_id) + " among " + std::to_string(mixers.size()));
        return;
    }
    // Muting the old mixer comes first, so selecting the current id again still ends unmuted.
    if (SoundMixer* old = Selected()) old->Mute(true);
    SelectId = _id;
    // No null test is needed: the guard above has shown that this slot holds a mixer.
    Selected()->Mute(false);
}

void SoundMixerGroup::Play() {
    // Every mixer is started, not just the selected one, so a later Select only has to switch
    // mutes.
    for (const auto& m : mixers)
        if (SoundMixer* mixer = m.get()) mixer->Play();
}

void SoundMixerGroup::Stop(float _time) {
    for (const auto& m : mixers)
        if (SoundMixer* mixer = m.get()) mixer->Stop(_time);
}

void SoundMixerGroup::UpdateData(float _p) {
    if (SoundMixer* mixer = Selected()) mixer->Lerp(_p, false, true);
}

SoundMixer* SoundMixerGroup::Selected() const {
    if (SelectId < 0 || static_cast<size_t>(SelectId) >= mixers.size()) return nullptr;
    return mixers[static_cast<size_t>(SelectId)].get();
}

}  // namespace game
