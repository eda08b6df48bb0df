// engine/audio/AudioDevice.h
#pragma once

namespace engine {

class SoftwareMixer;

/// Where the software mix goes. A device pulls frames from the mixer (on its own thread
/// for a real device) and guards the mixer with its lock; the main thread takes that lock
/// for every change it makes.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Starts pulling from `mixer` and sets the mixer's output format; false (with a logged
    /// error) when the device cannot be opened. The mixer must outlive Close.
    virtual bool Open(SoftwareMixer& mixer) = 0;
    virtual void Close() = 0;

    /// Held while the main thread reads or changes the mixer.
    virtual void Lock() {}
    virtual void Unlock() {}

    /// Called with the lock held before the main thread touches the mixer: a device with
    /// no clock of its own (the null device) brings playback up to the frame clock here.
    virtual void Sync() {}

    virtual const char* name() const = 0;
};

}  // namespace engine
