/*
 * Produces clips of interleaved float samples, either silent and ready to be filled or decoded
 * from WAV data. Both loading routes read their bytes whole and meet in FromWav, which decodes
 * them, checks the length and fills the clip. FromWav reports a failure only through its error
 * string, and the two loaders do the logging. A static initialiser registers the .wav loader with
 * Resources.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <limits>

#include "engine/audio/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/resources/AssetLoader.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {
constexpr int kMaxFrequency = 384000;

// The lambda is run for its side effect during static initialisation; the flag only gives it
// something to initialise.
[[maybe_unused]] const bool registered = [] {
    Resources::RegisterLoader(std::string(AudioClip::kAssetKind), {".wav"}, &AudioClip::LoadFrom);
    return true;
}();
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    if (frames <= 0 || (channels != 1 && channels != 2) || frequency <= 0 || frequency > kMaxFrequency) {
        Log::Error("AudioClip '" + name + "': bad format (" + std::to_string(frames) + " frames, " +
                   std::to_string(channels) + " channels, " + std::to_string(frequency) + " Hz)");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->frames_ = frames;
    // Both factors are widened before multiplying, since 2,000,000,000 stereo frames make
    // 4,000,000,000 samples, more than an int holds.
    clip->samples_.assign(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string_view fileName,
                                              std::string* error) {
    PcmData pcm;
    std::string reason;
    if (!DecodeWav(bytes, pcm, reason)) {
        if (error) *error = std::string(fileName) + ": " + reason;
        return nullptr;
    }
    // The samples of all channels lie in one array, so 88200 values in 2 channels are 44100
    // frames. The division relies on a successful decode leaving at least one channel.
    const size_t frames = pcm.samples.size() / static_cast<size_t>(pcm.channels);
    if (frames > static_cast<size_t>(std::numeric_limits<int>::max())) {
        if (error) *error = std::string(fileName) + ": too long";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    std::filesystem::path stem(fileName);
    // The name drops folder and extension: "Sound/ui_win.wav" gives "ui_win".
    clip->name_ = stem.stem().string();
    clip->channels_ = pcm.channels;
    clip->frequency_ = pcm.frequency;
    clip->frames_ = static_cast<int>(frames);
    clip->samples_ = std::move(pcm.samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::LoadWavFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Cannot open audio clip " + file.string());
        return nullptr;
    }
    // The extra parentheses around the first argument stop this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("Cannot read audio clip " + file.string());
        return nullptr;
    }
    std::string error;
    auto clip = FromWav(bytes, file.string(), &error);
    // The error already starts with the file name, so only a prefix is added.
    if (!clip) Log::Error("Bad audio clip " + error);
    return clip;
}

std::shared_ptr<Asset> AudioClip::LoadFrom(const AssetSource& source) {
    std::string bytes;
    if (!source.ReadAll(bytes)) return nullptr;
    std::string error;
    auto clip = FromWav(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                        source.file, &error);
    if (!clip) Log::Error("Bad audio clip " + error);
    return clip;
}

}  // namespace engine
