// engine/audio/AudioSystem.h
#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoftwareMixer.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class AudioSource;

/// The runtime's audio: the mixer groups, the software mixer and the device it plays on.
/// It starts on the null device (silent, playback following the frame clock); the
/// windowed application switches to the sound card with OpenSdlOutput. At the end of
/// every frame it pushes each enabled source's fields and the group levels to the mix.
class AudioSystem : public FrameSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// After tweens and tasks, so the levels they set this frame reach the mix.
    int Order() const override { return 200; }
    void OnEndOfFrame() override;

    /// Plays on `device` from now on (voices carry on); when it cannot be opened, falls
    /// back to the null device and returns false.
    bool UseDevice(std::unique_ptr<AudioDevice> device);
    /// UseDevice with the SDL sound card.
    bool OpenSdlOutput();
    AudioDevice& device() { return *device_; }

    /// The group tree and its exposed parameters ("Master/Music", "Music" in dB...).
    AudioMixer& mixer() { return mixer_; }
    /// Sets the mixer up from the JSON file at a content path (see AudioMixer::Load); false,
    /// with the mixer unchanged, when it is missing or malformed.
    bool LoadMixer(std::string_view contentPath);

    /// The software mixer under the device lock, brought up to date first (the null
    /// device's clock, the group levels). Hold it briefly: a real device waits meanwhile.
    class Access {
    public:
        explicit Access(AudioSystem& system);
        ~Access();
        Access(const Access&) = delete;
        Access& operator=(const Access&) = delete;
        SoftwareMixer* operator->() const { return &system_.voices_; }
        SoftwareMixer& operator*() const { return system_.voices_; }

    private:
        AudioSystem& system_;
    };
    Access Lock() { return Access(*this); }

private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void PushGroupGains();

    AudioMixer mixer_;
    SoftwareMixer voices_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;  ///< Enabled sources; each leaves in its OnDisable.
    std::vector<float> gains_;           ///< Scratch for the group levels.
};

}  // namespace engine
