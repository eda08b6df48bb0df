// engine/audio/NullAudioDevice.h
#pragma once
#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// A silent device for headless runs and tests. Playback follows the frame clock
/// (Time::unscaledTime): on every Sync the mixer is moved on by the unscaled time that
/// passed since the last one, so a clip started in a frame has played that much when
/// later frames look, and a non-looping one ends once its length has passed.
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int sampleRate = 44100, int channels = 2)
        : sampleRate_(sampleRate), channels_(channels) {}

    bool Open(SoftwareMixer& mixer) override;
    void Close() override { mixer_ = nullptr; }
    void Sync() override;
    const char* name() const override { return "null"; }

private:
    SoftwareMixer* mixer_ = nullptr;
    int sampleRate_;
    int channels_;
    std::int64_t clock_ = 0;  ///< Output frames played so far.
};

}  // namespace engine
