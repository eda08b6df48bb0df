// tools/soundsynth/WavFile.h
#pragma once
#include <cstdint>
#include <vector>

namespace soundsynth {

/// The bytes of a 16-bit PCM mono WAV file holding `samples` (clamped to [-1, 1]).
std::vector<std::uint8_t> EncodeWav16(const std::vector<float>& samples, int rate);

}  // namespace soundsynth
