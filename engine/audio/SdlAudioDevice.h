// engine/audio/SdlAudioDevice.h
#pragma once
#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The sound card through SDL: SDL's audio thread calls back for float frames, which
/// the software mixer renders under the device lock (SDL's own audio-device lock, held
/// only for one block's mix).
class SdlAudioDevice : public AudioDevice {
public:
    /// `blockFrames` is the callback size asked for (SDL may choose another).
    explicit SdlAudioDevice(int sampleRate = 44100, int blockFrames = 512);
    ~SdlAudioDevice() override;

    bool Open(SoftwareMixer& mixer) override;
    void Close() override;
    void Lock() override;
    void Unlock() override;
    const char* name() const override { return "sdl"; }

    /// The driver SDL chose ("pulseaudio", "alsa", "dummy"...), once open.
    const char* driver() const;

private:
    static void Callback(void* self, std::uint8_t* stream, int length);

    SoftwareMixer* mixer_ = nullptr;
    std::uint32_t device_ = 0;
    int sampleRate_;
    int blockFrames_;
    int channels_ = 2;
    bool subsystemUp_ = false;
};

}  // namespace engine
