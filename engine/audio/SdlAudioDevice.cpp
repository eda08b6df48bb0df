/*
 * Plays the mix through SDL, whose audio thread calls Callback for each block it needs. Open
 * brings up the subsystem, opens the device, passes the resulting format to the mixer and only
 * then starts playback; Close takes this down in reverse and copes with a half-finished Open. Lock
 * and Unlock use SDL's device lock, which keeps main-thread changes apart from rendering.
 */
#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <span>

#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(int sampleRate, int blockFrames)
    : sampleRate_(sampleRate), blockFrames_(blockFrames) {}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

bool SdlAudioDevice::Open(SoftwareMixer& mixer) {
    // Closing first keeps each subsystem start matched by one quit when the device is reopened.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Cannot start SDL audio: ") + SDL_GetError());
        return false;
    }
    subsystemUp_ = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate_;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(blockFrames_);
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts to the card's own format and channel layout; only the rate may change.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::Error(std::string("Cannot open the audio device: ") + SDL_GetError());
        // The subsystem is already running here, so Close has to quit it; the device id is 0 and
        // is skipped.
        Close();
        return false;
    }
    channels_ = have.channels;
    mixer.SetOutputFormat(have.freq, have.channels);
    mixer_ = &mixer;
    // SDL opens devices paused, so the callback cannot run before channels_ and mixer_ are set.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback to return
        device_ = 0;
    }
    // Cleared only after the device is closed, because the callback reads it.
    mixer_ = nullptr;
    if (subsystemUp_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemUp_ = false;
    }
}

void SdlAudioDevice::Lock() {
    if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudioDevice::Unlock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

const char* SdlAudioDevice::driver() const {
    return device_ != 0 ? SDL_GetCurrentAudioDriver() : nullptr;
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // The length is in bytes: 8192 bytes are 2048 floats, or 1024 stereo frames.
    std::span<float> out(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float));
    if (!device->mixer_) {
        std::fill(out.begin(), out.end(), 0.0f);
        return;
    }
    device->mixer_->Render(out, static_cast<int>(out.size()) / device->channels_);  // SDL holds the lock here
}

}  // namespace engine
