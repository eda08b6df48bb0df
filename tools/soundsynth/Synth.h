// tools/soundsynth/Synth.h
#pragma once
#include <cstdint>
#include <vector>

namespace soundsynth {

inline constexpr int kRate = 22050;

/// The frequency of a MIDI note (69 is A4, 440 Hz).
float Note(int midi);

enum class Wave { Sine, Triangle, Square, Saw };

/// How a voice's level moves: a linear attack, then an exponential fall with time
/// constant `decay` (seconds, 0 for none) towards `sustain`, and a linear release over the
/// voice's last `release` seconds.
struct Envelope {
    float attack = 0.002f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.01f;
};

/// One mono clip being built: voices are added at a start time and summed.
class Clip {
public:
    explicit Clip(float seconds);

    /// A tone gliding exponentially from `from` to `to` Hz. Square and saw are built from
    /// their harmonics below the Nyquist rate, so sweeps do not alias. `vibratoHz` and
    /// `vibratoDepth` (a fraction of the pitch) wobble it.
    void Tone(float start, float seconds, float from, float to, Wave wave, float amp, Envelope env,
              float vibratoHz = 0, float vibratoDepth = 0);
    /// A struck-metal tone: inharmonic partials that fade faster the higher they are.
    void Bell(float start, float seconds, float pitch, float amp, float decay);
    /// White noise through a band-pass filter whose centre glides from `from` to `to` Hz.
    void Noise(float start, float seconds, float from, float to, float amp, Envelope env, float q = 1.0f);
    /// Tone whose level pulses at `rateHz` (propellers, engines).
    void Pulse(float start, float seconds, float rateHz, float depth);

    /// Scales the whole clip so that its peak is `peak`, then fades the last few
    /// milliseconds so it ends on silence.
    void Finish(float peak);
    const std::vector<float>& samples() const { return s_; }

private:
    std::vector<float> s_;
    std::uint32_t seed_ = 0x9E3779B9u;  ///< Noise is the same on every run.
};

}  // namespace soundsynth
