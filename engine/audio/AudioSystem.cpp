/*
 * Ties together the group tree, the voice mixer and the output device. Sources reach the voices
 * through an Access, which locks the device, lets it catch up with its clock and pushes the group
 * gains, then unlocks on destruction. At the end of the frame one Access covers the push of all
 * registered sources and the release of finished voices.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
constexpr int kMaxVoices = 96;  // the game pools 50 sources; one-shots may overlap them
}

AudioSystem::AudioSystem() : voices_(kMaxVoices), device_(std::make_unique<NullAudioDevice>()) {
    // Opening the null device at once gives the mixer an output format before a source can play.
    device_->Open(voices_);
    gains_.reserve(16);
    sources_.reserve(64);
}

AudioSystem::~AudioSystem() {
    device_->Close();  // no callback may run into the mixer once it goes
    voices_.StopAll();
}

bool AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
    // The old device closes before the new one opens, so two devices never pull from the same
    // mixer.
    device_->Close();
    bool opened = device && device->Open(voices_);
    if (opened) {
        device_ = std::move(device);
        Log::Info(std::string("Audio: playing on the ") + device_->name() + " device");
    } else {
        device_ = std::make_unique<NullAudioDevice>();
        device_->Open(voices_);
        Log::Warning("Audio: no sound device; playing silently");
    }
    return opened;
}

bool AudioSystem::LoadMixer(std::string_view contentPath) {
    auto setup = Resources::Load<JsonAsset>(contentPath);  // a missing or broken file is logged
    return setup && mixer_.Load(setup->json(), setup->file());
}

bool AudioSystem::OpenSdlOutput() {
    return UseDevice(std::make_unique<SdlAudioDevice>());
}

AudioSystem::Access::Access(AudioSystem& system) : system_(system) {
    // The lock comes first because both steps after it change the mixer.
    system_.device_->Lock();
    system_.device_->Sync();
    system_.PushGroupGains();
}

AudioSystem::Access::~Access() {
    system_.device_->Unlock();
}

void AudioSystem::PushGroupGains() {
    // Gains are ordered by group index, the same index that sources put in their voice parameters.
    mixer_.EffectiveGains(gains_);
    voices_.SetGroupGains(gains_);
}

void AudioSystem::OnEndOfFrame() {
    Access access(*this);
    for (AudioSource* source : sources_) source->Push(voices_);
    voices_.ReleaseFinished();
}

void AudioSystem::Register(AudioSource* source) {
    // Unregister removes a single entry, so a duplicate would leave a stale pointer behind.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

// The last entry fills the gap, so the list keeps no particular order.
void AudioSystem::Unregister(AudioSource* source) {
    auto it = std::find(sources_.begin(), sources_.end(), source);
    if (it == sources_.end()) return;
    *it = sources_.back();
    sources_.pop_back();
}

}  // namespace engine
