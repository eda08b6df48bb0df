// engine/audio/AudioClip.h
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

struct AssetSource;

/// A sound held fully in memory: interleaved float samples at the clip's own rate (the
/// mixer resamples to the output rate while it plays). Made from a WAV file, decoded once
/// at load, or filled by code.
class AudioClip : public Asset {
public:
    static constexpr std::string_view kAssetKind = "AudioClip";

    /// A silent clip to fill with mutableData(); null (and an error) for a bad format.
    static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
    /// Decodes WAV bytes; null with the reason in `error` (naming `fileName`) when they are bad.
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                              std::string* error = nullptr);
    /// Reads and decodes a WAV file; null after logging an error that names the file.
    static std::shared_ptr<AudioClip> LoadWavFile(const std::filesystem::path& file);
    /// The content loader of .wav files (registered with Resources when the module loads).
    static std::shared_ptr<Asset> LoadFrom(const AssetSource& source);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    /// Length in sample frames.
    int samples() const { return frames_; }
    /// Length in seconds.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }

    std::span<const float> data() const { return samples_; }
    std::span<float> mutableData() { return samples_; }

private:
    std::string name_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
    std::vector<float> samples_;
};

}  // namespace engine
