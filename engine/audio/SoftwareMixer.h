// engine/audio/SoftwareMixer.h
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class AudioClip;

/// Names one voice of the software mixer; stale once the voice ended, even when its
/// slot plays something else later.
struct VoiceId {
    std::uint32_t slot = UINT32_MAX;
    std::uint32_t generation = 0;
    bool valid() const { return slot != UINT32_MAX; }
};

/// What the main thread sets on a playing voice.
struct VoiceParams {
    float gain = 1;   ///< Linear, before the group's gain.
    float pitch = 1;  ///< Playback rate factor; 2 is an octave up.
    int group = -1;   ///< Index into the group gains; -1 goes straight to the output.
    bool loop = false;
    bool paused = false;
};

/// Plays clips into an interleaved float buffer: each voice steps through its clip at
/// clip rate / output rate × pitch with linear interpolation (so any clip rate plays at
/// the output rate), is scaled by its gain and its group's gain, and is summed; the sum is
/// clamped to [-1, 1]. Gain changes ramp over one rendered block so that fades stepped
/// once a frame do not click.
///
/// Not thread-safe: the device that pulls from it (an audio thread) and the main thread
/// share it under the device's lock. Voices live in fixed slots, so playing allocates
/// nothing; a finished voice keeps its clip until the main thread calls ReleaseFinished,
/// so that no clip is freed on the audio thread.
class SoftwareMixer {
public:
    explicit SoftwareMixer(int maxVoices = 64);
    ~SoftwareMixer();
    SoftwareMixer(const SoftwareMixer&) = delete;
    SoftwareMixer& operator=(const SoftwareMixer&) = delete;

    /// The output's rate and channel count (1 or 2); voices keep their place in their clip.
    void SetOutputFormat(int sampleRate, int channels);
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    /// Linear gains by group index; a voice whose group has no entry plays at gain 1.
    void SetGroupGains(std::span<const float> gains);

    /// Starts a voice at the clip's beginning; an invalid id when the clip is null or
    /// every slot is busy.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params);
    /// Changes a playing voice; false when it has ended.
    bool Set(VoiceId id, const VoiceParams& params);
    void Stop(VoiceId id);
    void StopAll();
    /// True from Start until the voice is stopped or reaches its clip's end (a paused
    /// voice is active).
    bool IsActive(VoiceId id) const;
    bool IsPaused(VoiceId id) const;
    /// Seconds into the clip; 0 for a voice that has ended.
    double Time(VoiceId id) const;

    /// Mixes `frames` frames into `out` (frames × channels values, overwritten).
    void Render(std::span<float> out, int frames);
    /// Moves every voice on by `frames` output frames without producing sound.
    void Advance(std::int64_t frames);

    /// Drops the clips of voices that ended; call from the main thread.
    void ReleaseFinished();
    int activeVoiceCount() const;
    int maxVoices() const;

private:
    struct Voice;
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    float TargetGain(const Voice& v) const;
    double Step(const Voice& v) const;

    std::vector<Voice> voices_;
    std::vector<float> groupGains_;
    int sampleRate_ = 44100;
    int channels_ = 2;
};

}  // namespace engine
