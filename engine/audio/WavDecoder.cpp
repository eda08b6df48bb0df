/*
 * Walks the chunks of a RIFF/WAVE file in memory until it reaches the sample data. DecodeWav steps
 * from chunk to chunk, has ReadFormat check the fmt chunk, and passes the data chunk to
 * DecodeSamples, which turns it into floats. The fmt chunk has to come first, because its sizes
 * decide how the data is cut up. Other chunks are skipped, and `out` is written only once the
 * checks have passed.
 */
#include "engine/audio/WavDecoder.h"

#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxFrequency = 384000;

// Built byte by byte, so neither the host's byte order nor the alignment of p matters.
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t U32(const std::uint8_t* p) {
    // Each byte is widened first, since shifting a high byte by 24 as an int could reach the sign
    // bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
bool Tag(const std::uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int frequency = 0;
    int blockAlign = 0;
    int bits = 0;
};

bool ReadFormat(const std::uint8_t* p, std::uint32_t size, Format& f, std::string& error) {
    if (size < 16) {
        error = "fmt chunk is too short";
        return false;
    }
    f.tag = U16(p);
    f.channels = U16(p + 2);
    std::uint32_t rate = U32(p + 4);
    f.blockAlign = U16(p + 12);
    f.bits = U16(p + 14);
    if (f.tag == kFormatExtensible) {
        // The sub-format sits at offset 24, beyond the 16 bytes checked above.
        if (size < 40) {
            error = "extensible fmt chunk is too short";
            return false;
        }
        f.tag = U16(p + 24);  // the first two bytes of the sub-format GUID
    }
    if (!((f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16)) ||
          (f.tag == kFormatFloat && f.bits == 32))) {
        error = "unsupported sample format (format " + std::to_string(f.tag) + ", " + std::to_string(f.bits) +
                " bits); only 8- and 16-bit PCM and 32-bit float are read";
        return false;
    }
    if (f.channels != 1 && f.channels != 2) {
        error = std::to_string(f.channels) + " channels; only mono and stereo are read";
        return false;
    }
    if (rate == 0 || rate > kMaxFrequency) {
        error = "sample rate " + std::to_string(rate) + " is out of range";
        return false;
    }
    f.frequency = static_cast<int>(rate);
    // With 1 or 2 channels of 8, 16 or 32 bits, a matching block align is at least 1, so DecodeWav
    // can divide by it. Stereo 16-bit gives 2 * 16 / 8 = 4.
    if (f.blockAlign != f.channels * f.bits / 8) {
        error = "block align " + std::to_string(f.blockAlign) + " does not match the sample format";
        return false;
    }
    return true;
}

void DecodeSamples(const std::uint8_t* p, size_t count, const Format& f, std::vector<float>& out) {
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        float v;
        if (f.bits == 8) {
            // Unsigned bytes centre on 128: 0 becomes -1, 128 becomes 0 and 255 becomes 127/128.
            v = (static_cast<int>(p[i]) - 128) / 128.0f;
        } else if (f.bits == 16) {
            // The cast brings back the sign: 0x8000 becomes -32768 and then -1.
            v = static_cast<std::int16_t>(U16(p + 2 * i)) / 32768.0f;
        } else {
            std::uint32_t raw = U32(p + 4 * i);
            std::memcpy(&v, &raw, sizeof v);
            if (!std::isfinite(v)) v = 0.0f;  // a broken sample must not poison the whole mix
        }
        out[i] = v;
    }
}

}  // namespace

bool DecodeWav(std::span<const std::uint8_t> bytes, PcmData& out, std::string& error) {
    const size_t n = bytes.size();
    const std::uint8_t* b = bytes.data();
    if (n < 12 || !Tag(b, "RIFF") || !Tag(b + 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    Format format;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= n) {
        const std::uint8_t* chunk = b + at;
        const std::uint32_t size = U32(chunk + 4);
        const size_t body = at + 8;
        // The loop condition keeps body at or below n, so n - body cannot wrap.
        if (size > n - body) {
            error = "file is truncated inside its '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                    "' chunk";
            return false;
        }
        if (Tag(chunk, "fmt ")) {
            if (!ReadFormat(b + body, size, format, error)) return false;
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) {
                error = "data chunk comes before the fmt chunk";
                return false;
            }
            if (size == 0) {
                error = "data chunk is empty";
                return false;
            }
            if (size % static_cast<std::uint32_t>(format.blockAlign) != 0) {
                error = "data chunk does not hold a whole number of frames";
                return false;
            }
            out.channels = format.channels;
            out.frequency = format.frequency;
            // Counts single values, not frames: 400 bytes of 16-bit stereo are 200 values, or 100
            // frames.
            DecodeSamples(b + body, size / static_cast<std::uint32_t>(format.bits / 8), format, out.samples);
            return true;
        }
        // The padding may put `at` one past n when the last chunk has an odd size; the loop then
        // simply ends.
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    error = haveFormat ? "no data chunk" : "no fmt chunk";
    return false;
}

}  // namespace engine
