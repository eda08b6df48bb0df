// game/framework/SoundHelper.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/AudioNode.h"
#include "game/foundation/TimeChecker.h"
#include "game/framework/SoundPack.h"

namespace game {

/// The game's sound facade, a scene component kept across scene loads: plays the clips of
/// its table (indexed by SoundPack) through the mixer's "Master/Sound" group, the music
/// through "Master/Music", and switches sound and music with the mixer's exposed "Sound"
/// and "Music" parameters (0 dB on, -80 dB off).
class SoundHelper : public engine::Component {
    GP_OBJECT(SoundHelper, engine::Component)

public:
    static inline engine::Ref<SoundHelper> I;

    /// Content path of the mixer set-up, loaded when the runtime's mixer lacks the groups.
    std::string mixerPath = "Sound/MainMixer";
    /// Content paths of the clips by SoundPack; empty: "Sound/" + each id's name.
    std::vector<std::string> audioClipPaths;

    engine::AudioMixer* mixer = nullptr;
    std::string g_music;  ///< Path of the music group.
    std::string g_sound;  ///< Path of the sound group.
    std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
    int music = -1;  ///< Handle of the current music.

    /// Plays the clip of `_id`; null when it is missing, the id is out of range or the
    /// sound manager is muted.
    AudioNode* PlaySound(SoundPack _id, bool _isLoop = false, float _volume = 1);
    void PlayMusic(SoundPack _id);
    void StopMusic();
    void MusicVolumeTo(float _v, float _time);
    void SoundChange(bool _isPlay);
    void MusicChange(bool _isPlay);

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<engine::AudioClip> Clip(SoundPack id) const;
};

/// A sound player throttled on real time: plays only when more than `delay` seconds passed
/// since its last play.
class SoundChecker : public TimeChecker {
public:
    AudioNode* Play(SoundPack Id, bool _isLoop = false, float volume = 1);
};

}  // namespace game
