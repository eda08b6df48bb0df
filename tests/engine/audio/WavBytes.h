// tests/engine/audio/WavBytes.h
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace engine::test {

/// Builds WAV files byte by byte, so tests can also make broken ones.
struct WavBytes {
    std::vector<std::uint8_t> bytes;

    // Writes exactly four characters without a terminator, so shorter names are padded by the
    // caller, as in "fmt ".
    void Tag(const char* t) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(t[i]));
    }
    // Low byte first whatever the host's byte order: 0x1234 becomes 34 12. Bits above the lowest
    // 16 are dropped.
    void U16(unsigned v) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    // Writes the float's bit pattern, not its value converted to an integer: 1.0f is 0x3F800000
    // and comes out as 00 00 80 3F.
    void F32(float f) {
        std::uint32_t v;
        std::memcpy(&v, &f, 4);
        U32(v);
    }
    void Header() {
        Tag("RIFF");
        U32(0);  // patched by Finish
        Tag("WAVE");
    }
    void Fmt(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits, int blockAlign = -1) {
        Tag("fmt ");
        U32(16);
        U16(format);
        U16(channels);
        U32(rate);
        // A negative blockAlign means work it out, as 2 channels of 16 bits give 4. Other values
        // are written as given and also feed the byte rate, so a header can contradict its own
        // format.
        const unsigned align = blockAlign >= 0 ? static_cast<unsigned>(blockAlign) : channels * bits / 8;
        U32(rate * align);
        U16(align);
        U16(bits);
    }
    /// A data chunk header claiming `size` bytes; append the samples after it.
    void Data(std::uint32_t size) {
        Tag("data");
        U32(size);
    }
    // Header must have come first, because bytes 4 to 7 are overwritten with the size, which
    // leaves out the first 8 bytes. The patch goes into a copy, so the builder can be extended and
    // finished again.
    std::vector<std::uint8_t> Finish() {
        std::vector<std::uint8_t> out = bytes;
        const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
        for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riff >> (8 * i));
        return out;
    }

    /// A complete 16-bit PCM file.
    static std::vector<std::uint8_t> Pcm16(const std::vector<std::int16_t>& samples, unsigned channels,
                                           std::uint32_t rate) {
        WavBytes w;
        w.Header();
        w.Fmt(1, channels, rate, 16);
        w.Data(static_cast<std::uint32_t>(samples.size() * 2));
        // The cast keeps the two's complement bits, so -1 is written as FF FF.
        for (std::int16_t s : samples) w.U16(static_cast<std::uint16_t>(s));
        return w.Finish();
    }
};

}  // namespace engine::test
