// engine/audio/WavDecoder.h
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// Samples decoded from a WAV file: interleaved floats in [-1, 1] at the file's rate.
struct PcmData {
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;  ///< frames × channels values
};

/// Decodes a RIFF/WAVE file held in memory: PCM 8-bit (unsigned) and 16-bit, 32-bit
/// float, mono or stereo, any rate, also in the extensible header form. Returns false with
/// the reason in `error` for anything else, for a damaged header and for a file cut short;
/// it never reads past `bytes`.
bool DecodeWav(std::span<const std::uint8_t> bytes, PcmData& out, std::string& error);

}  // namespace engine
