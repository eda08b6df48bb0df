/*
 * Mixes a fixed set of voice slots into one float buffer. Start puts a clip in a free slot and
 * returns the slot number with a generation; later calls on that voice go through Find, which
 * turns the id down once the voice has ended. Render and Advance both move voices by Step and end
 * those that run out, but only Render adds samples. Voices ended there keep their clip until
 * Start, StopAll or ReleaseFinished lets go of it.
 */
#include "engine/audio/SoftwareMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// While a voice is active its position stays in [0, frames), and Render relies on that to index
// the clip without a check of its own.
struct SoftwareMixer::Voice {
    std::shared_ptr<const AudioClip> clip;
    const float* data = nullptr;  ///< The clip's samples, read on the audio thread.
    int frames = 0;
    int clipChannels = 1;
    int clipRate = 44100;
    double position = 0;  ///< In clip frames.
    VoiceParams params;
    float appliedGain = 0;  ///< Gain at the end of the last block, where the next ramp starts.
    // Goes up by one on each Start in this slot, so an id from an earlier clip no longer matches.
    std::uint32_t generation = 0;
    bool active = false;
};

SoftwareMixer::SoftwareMixer(int maxVoices) : voices_(static_cast<size_t>(std::max(1, maxVoices))) {}
SoftwareMixer::~SoftwareMixer() = default;

void SoftwareMixer::SetOutputFormat(int sampleRate, int channels) {
    // The rate is a divisor in Step and the channel count is one in Render, so neither may be
    // zero.
    sampleRate_ = std::max(1, sampleRate);
    channels_ = std::clamp(channels, 1, 2);
}

void SoftwareMixer::SetGroupGains(std::span<const float> gains) {
    groupGains_.assign(gains.begin(), gains.end());
}

VoiceId SoftwareMixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceParams& params) {
    // An empty clip would break Render, which reads the frame at position 0 before it tests for
    // the end.
    if (!clip || clip->samples() <= 0) return {};
    for (size_t i = 0; i < voices_.size(); ++i) {
        Voice& v = voices_[i];
        if (v.active) continue;
        v.clip = std::move(clip);
        v.data = v.clip->data().data();
        v.frames = v.clip->samples();
        v.clipChannels = v.clip->channels();
        v.clipRate = v.clip->frequency();
        v.position = 0;
        v.params = params;
        // Starting at the target keeps the first block flat: gain 0.5 in a group at 0.5 begins at
        // 0.25 rather than ramping from the slot's last gain.
        v.appliedGain = TargetGain(v);
        v.active = true;
        ++v.generation;
        return {static_cast<std::uint32_t>(i), v.generation};
    }
    return {};
}

SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) {
    if (id.slot >= voices_.size()) return nullptr;
    Voice& v = voices_[id.slot];
    return v.active && v.generation == id.generation ? &v : nullptr;
}

const SoftwareMixer::Voice* SoftwareMixer::Find(VoiceId id) const {
    return const_cast<SoftwareMixer*>(this)->Find(id);
}

bool SoftwareMixer::Set(VoiceId id, const VoiceParams& params) {
    Voice* v = Find(id);
    if (!v) return false;
    // Position and appliedGain stay as they are, so the next Render ramps from the old gain to the
    // new one.
    v->params = params;
    return true;
}

void SoftwareMixer::Stop(VoiceId id) {
    if (Voice* v = Find(id)) {
        v->active = false;
        v->clip.reset();
    }
}

void SoftwareMixer::StopAll() {
    for (Voice& v : voices_) {
        v.active = false;
        v.clip.reset();
    }
}

bool SoftwareMixer::IsActive(VoiceId id) const {
    return Find(id) != nullptr;
}

bool SoftwareMixer::IsPaused(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->params.paused;
}

double SoftwareMixer::Time(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->position / v->clipRate : 0.0;
}

float SoftwareMixer::TargetGain(const Voice& v) const {
    float gain = v.params.gain;
    if (v.params.group >= 0 && static_cast<size_t>(v.params.group) < groupGains_.size())
        gain *= groupGains_[static_cast<size_t>(v.params.group)];
    return gain;
}

double SoftwareMixer::Step(const Voice& v) const {
    // A 22050 Hz clip at 44100 Hz output and pitch 1 moves 0.5 clip frames per output frame. A
    // negative pitch counts as 0, so the voice stays active on one spot.
    return std::max(0.0f, v.params.pitch) * static_cast<double>(v.clipRate) / sampleRate_;
}

void SoftwareMixer::Render(std::span<float> out, int frames) {
    const size_t count = std::min(out.size(), static_cast<size_t>(std::max(0, frames)) * channels_);
    frames = static_cast<int>(count / channels_);
    std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(count), 0.0f);
    if (frames == 0) return;

    for (Voice& v : voices_) {
        if (!v.active || v.params.paused) continue;
        const float target = TargetGain(v);
        const float from = v.appliedGain;
        const float slope = (target - from) / frames;
        const double step = Step(v);
        const int n = v.frames;
        float* o = out.data();
        for (int i = 0; i < frames; ++i, o += channels_) {
            const int index = static_cast<int>(v.position);
            const float frac = static_cast<float>(v.position - index);
            // After the last frame a loop blends into its first frame, while a one-shot holds its
            // last one.
            const int next = index + 1 < n ? index + 1 : (v.params.loop ? 0 : index);
            // Using i + 1 lands the ramp on the target at the last frame: 0 to 1 over 4 frames
            // gives 0.25, 0.5, 0.75, 1.
            const float gain = from + slope * static_cast<float>(i + 1);
            const float* a = v.data + static_cast<size_t>(index) * v.clipChannels;
            const float* b = v.data + static_cast<size_t>(next) * v.clipChannels;
            const float left = a[0] + (b[0] - a[0]) * frac;
            const float right = v.clipChannels == 2 ? a[1] + (b[1] - a[1]) * frac : left;
            if (channels_ == 2) {
                o[0] += left * gain;
                o[1] += right * gain;
            } else {
                o[0] += 0.5f * (left + right) * gain;
            }
            v.position += step;
            if (v.position >= n) {
                if (!v.params.loop) {
                    v.active = false;  // its clip is dropped later, on the main thread
                    break;
                }
                // One step can pass the end by more than a clip length, so fmod takes off every
                // full turn: 250.5 in 100 frames becomes 50.5.
                v.position = std::fmod(v.position, n);
            }
        }
        v.appliedGain = target;
    }
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void SoftwareMixer::Advance(std::int64_t frames) {
    if (frames <= 0) return;
    for (Voice& v : voices_) {
        if (!v.active || v.params.paused) continue;
        v.position += Step(v) * static_cast<double>(frames);
        if (v.position >= v.frames) {
            if (v.params.loop)
                v.position = std::fmod(v.position, v.frames);
            else
                v.active = false;
        }
        // The next Render then starts at the present gain instead of ramping from one that applied
        // before the skip.
        v.appliedGain = TargetGain(v);
    }
}

void SoftwareMixer::ReleaseFinished() {
    for (Voice& v : voices_)
        if (!v.active && v.clip) v.clip.reset();
}

int SoftwareMixer::maxVoices() const {
    return static_cast<int>(voices_.size());
}

int SoftwareMixer::activeVoiceCount() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.active; }));
}

}  // namespace engine
