// engine/audio/AudioSource.h
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

/// Plays clips on its object: one main clip (Play, loop) and any number of one-shots over
/// it, all sharing the source's volume, pitch, mute, pause and output group. Field changes
/// reach the mix at the end of the frame; Play, PlayOneShot, Pause, UnPause and Stop act at
/// once. Disabling the source (or deactivating its object) stops it; enabling it plays the
/// clip again when playOnAwake is set.
class AudioSource : public Component {
    GP_OBJECT(AudioSource, Component)

public:
    std::string clip;         ///< Content path of the main clip ("Sound/ui_win"); empty for none.
    float volume = 1;         ///< 0 to 1; larger values play at 1.
    float pitch = 1;          ///< Playback rate, 0 to 3.
    bool loop = false;        ///< Whether the main clip repeats.
    bool mute = false;        ///< Silences the source; playback goes on.
    bool playOnAwake = true;  ///< Play the clip whenever the source becomes enabled.
    /// 0 is 2D, 1 is fully 3D. Kept for callers; there is no listener, so every source mixes
    /// as 2D.
    float spatialBlend = 0;
    /// Path of the mixer group it plays through ("Master/Sound", or just "Sound"); empty
    /// plays straight to the output.
    std::string outputGroup;

    /// The main clip; loads `clip` by content path when the path changed since the last load
    /// (null when it names nothing loadable).
    std::shared_ptr<AudioClip> clipAsset();
    /// Sets the main clip (and `clip` to its content path).
    void SetClip(std::shared_ptr<AudioClip> value);

    /// Plays the main clip from its start, replacing what the main clip was playing.
    void Play();
    /// Plays `oneShot` once over whatever the source plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    /// Holds everything the source plays where it is.
    void Pause();
    void UnPause();
    /// Ends the main clip and every one-shot.
    void Stop();

    /// True while the main clip or a one-shot plays; false while paused.
    bool isPlaying() const;
    /// True while paused with something to resume.
    bool isPaused() const;
    /// Seconds into the main clip; 0 when it does not play.
    float time() const;

    bool WantsUpdate() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    VoiceParams Params(float scale, bool looping);
    int ResolveGroup();
    /// Pushes the current fields to the playing voices and forgets ended ones.
    void Push(SoftwareMixer& mixer);
    bool AnyActive(const SoftwareMixer& mixer) const;

    std::shared_ptr<AudioClip> clip_;
    std::string loadedPath_;  ///< The `clip` path clip_ was made from.
    VoiceId voice_;
    std::vector<OneShot> oneShots_;
    bool paused_ = false;
    std::string resolvedGroup_;
    int groupIndex_ = -1;
    int groupVersion_ = -1;
};

}  // namespace engine
