#include "engine/audio/NullAudioDevice.h"

#include <cmath>

#include "engine/audio/SoftwareMixer.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::int64_t FramesAt(double seconds, int rate) {
    return std::llround(seconds * rate);
}
}  // namespace

bool NullAudioDevice::Open(SoftwareMixer& mixer) {
    mixer_ = &mixer;
    mixer.SetOutputFormat(sampleRate_, channels_);
    clock_ = FramesAt(Time::unscaledTime, sampleRate_);
    return true;
}

void NullAudioDevice::Sync() {
    if (!mixer_) return;
    const std::int64_t now = FramesAt(Time::unscaledTime, sampleRate_);
    if (now > clock_) mixer_->Advance(now - clock_);
    clock_ = now;  // a clock that went back (a new runtime resets it) restarts from there
}

}  // namespace engine
