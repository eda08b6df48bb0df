/*
 * Checks WAV decoding from bytes in memory, then the loading of clips and mixer set-ups by content
 * path. The decoding tests assemble files chunk by chunk with WavBytes and pass them straight to
 * AudioClip::FromWav, so they touch no disk. The content tests share a fixture that writes real
 * files into a temporary directory and points Resources at it for the length of one test. Failures
 * are checked twice: by the empty result and by the error text or the number of logged errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "WavBytes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine::test {
namespace {

TEST(AudioClipTest, DecodesEachSampleFormatToUnitFloats) {
    {
        // Samples are divided by 32768, so -32768 becomes exactly -1 while 32767 stays just under
        // 1. These quotients are exact in a float, which is why the data can be compared with
        // plain equality.
        auto clip = AudioClip::FromWav(WavBytes::Pcm16({0, 16384, -32768, 32767}, 1, 22050), "a.wav");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), "a");
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->samples(), 4);
        EXPECT_FLOAT_EQ(clip->length(), 4.0f / 22050);
        const std::vector<float> want = {0.0f, 0.5f, -1.0f, 32767.0f / 32768};
        EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()), want);
    }
    {
        WavBytes w;  // 8-bit is unsigned around 128
        w.Header();
        w.Fmt(1, 2, 8000, 8);
        w.Data(4);
        // Each byte maps to (b - 128) / 128: 255 gives 127/128, 0 gives -1 and 192 gives 0.5.
        // samples() counts per channel, so four bytes in stereo make 2.
        for (std::uint8_t b : {128, 255, 0, 192}) w.bytes.push_back(b);
        auto clip = AudioClip::FromWav(w.Finish(), "b.wav");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->samples(), 2);
        const std::vector<float> want = {0.0f, 127.0f / 128, -1.0f, 0.5f};
        EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()), want);
    }
    {
        WavBytes w;  // 32-bit float in the extensible header, with an odd chunk before the data
        w.Header();
        w.Tag("fmt ");
        // 40 bytes are the 16 basic ones, a 2-byte extension size and the 22-byte extension that
        // it announces.
        w.U32(40);
        // This tag marks the extensible layout, in which the real format stands at the start of
        // the 16-byte sub-format below.
        w.U16(0xFFFE);
        w.U16(1);
        w.U32(48000);
        w.U32(48000 * 4);
        w.U16(4);
        w.U16(32);
        w.U16(22);
        w.U16(32);
        w.U32(4);
        w.U16(3);  // sub-format: float
        for (int i = 0; i < 14; ++i) w.bytes.push_back(0);
        w.Tag("LIST");
        // The size leaves out the pad byte, because RIFF chunks start at even offsets. A reader
        // that skipped only 3 bytes would look for the data tag one byte too early.
        w.U32(3);
        for (int i = 0; i < 4; ++i) w.bytes.push_back(0);  // 3 bytes and the pad byte
        w.Data(12);
        w.F32(0.25f);
        w.F32(-0.75f);
        w.F32(std::numeric_limits<float>::quiet_NaN());
        auto clip = AudioClip::FromWav(w.Finish(), "c.wav");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frequency(), 48000);
        const std::vector<float> want = {0.25f, -0.75f, 0.0f};
        EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()), want)
            << "a non-finite sample reads as silence";
    }
}

// Builds a file whose fmt chunk carries the given values in front of eight bytes of silence. Eight
// bytes are no whole number of 3-byte or 6-byte frames, yet the 24-bit and three-channel cases
// expect the complaint about the format, not the one about frames.
std::vector<std::uint8_t> WithFmt(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits,
                                  int blockAlign = -1) {
    WavBytes w;
    w.Header();
    w.Fmt(format, channels, rate, bits, blockAlign);
    w.Data(8);
    for (int i = 0; i < 8; ++i) w.bytes.push_back(0);
    return w.Finish();
}

TEST(AudioClipTest, BadFilesGiveAnErrorNamingTheFileAndNoClip) {
    const auto good = WavBytes::Pcm16({1, 2, 3, 4}, 1, 44100);
    auto cut = good;
    // Five of the eight sample bytes remain, while the data chunk still claims eight.
    cut.resize(cut.size() - 3);
    WavBytes noFmt;
    noFmt.Header();
    noFmt.Data(2);
    noFmt.U16(0);
    WavBytes noData;
    noData.Header();
    noData.Fmt(1, 1, 44100, 16);
    WavBytes empty;
    empty.Header();
    empty.Fmt(1, 1, 44100, 16);
    // A data chunk of size 0 is a different failure from no data chunk at all, and has its own
    // message.
    empty.Data(0);
    WavBytes halfFrame;
    halfFrame.Header();
    halfFrame.Fmt(1, 2, 44100, 16);
    // A stereo 16-bit frame takes 4 bytes, so 6 bytes are one and a half frames.
    halfFrame.Data(6);
    for (int i = 0; i < 6; ++i) halfFrame.bytes.push_back(0);
    WavBytes hugeChunk;
    hugeChunk.Header();
    hugeChunk.Tag("JUNK");
    // The chunk's content starts at offset 20, and 20 + 0xFFFFFFF0 wraps round to 4 in 32 bits. A
    // bounds check done in that width would let the chunk through.
    hugeChunk.U32(0xFFFFFFF0u);

    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        // A fragment that the error must contain, so a file rejected for the wrong cause still
        // fails the test.
        const char* reason;
    };
    // The last case gives a block align of 2 where two 16-bit channels need 4.
    const std::vector<Case> cases = {
        {"empty file", {}, "not a RIFF/WAVE"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF/WAVE"},
        {"truncated samples", cut, "truncated inside its 'data'"},
        {"chunk larger than the file", hugeChunk.Finish(), "truncated inside its 'JUNK'"},
        {"data before fmt", noFmt.Finish(), "before the fmt"},
        {"no data", noData.Finish(), "no data chunk"},
        {"empty data", empty.Finish(), "empty"},
        {"half a frame", halfFrame.Finish(), "whole number of frames"},
        {"24-bit", WithFmt(1, 1, 44100, 24), "unsupported sample format"},
        {"ADPCM", WithFmt(2, 1, 44100, 4), "unsupported sample format"},
        {"three channels", WithFmt(1, 3, 44100, 16), "3 channels"},
        {"zero rate", WithFmt(1, 1, 0, 16), "sample rate 0"},
        {"wrong block align", WithFmt(1, 2, 44100, 16, 2), "block align"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav(c.bytes, "Sound/bad.wav", &error)) << c.label;
        EXPECT_NE(error.find("Sound/bad.wav"), std::string::npos) << c.label << ": " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.label << ": " << error;
    }
}

class AudioContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("gp_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left behind if it ended before TearDown.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Sound");
        // Has to be read before the root is changed, since TearDown hands it back.
        saved = Application::contentPath;
        Resources::SetContentRoot(root);
    }
    void TearDown() override {
        Resources::SetContentRoot(saved);
        std::filesystem::remove_all(root);
    }
    // Writes a file relative to the root; its folder must exist, and SetUp makes only "Sound". The
    // temporary stream closes at the end of the statement, so the bytes are on disk before the
    // next load.
    void Write(const std::string& file, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(root / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path root;
    std::filesystem::path saved;
};

TEST_F(AudioContentTest, ClipsLoadByContentPathAndBrokenOnesAreLogged) {
    Write("Sound/beep.wav", WavBytes::Pcm16({100, -100}, 1, 22050));
    // The signature is valid, but the file ends after two of the four size bytes of the fmt chunk.
    Write("Sound/broken.wav",
          {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0});
    auto clip = Resources::Load<AudioClip>("Sound/beep");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->path(), "Sound/beep");
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_EQ(Resources::Load<AudioClip>("Sound/beep"), clip) << "loaded once, then shared";
    EXPECT_TRUE(Resources::Load("Sound/beep")) << "an untyped load finds the .wav";

    CapturingLogSink log;
    EXPECT_FALSE(Resources::Load<AudioClip>("Sound/broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Sound/broken.wav")) << "the error names the file";
    EXPECT_FALSE(Resources::Load<AudioClip>("Sound/missing"));
    // One error comes from the broken file and one from the missing file.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(AudioContentTest, MixerSetUpLoadsByContentPath) {
    const std::string good = R"({"groups": ["Master/Music"], "parameters": {"Music": "Master/Music"}})";
    Write("Sound/Mixer.json", std::vector<std::uint8_t>(good.begin(), good.end()));
    // The JSON stops inside its first key, so it fails in parsing.
    Write("Sound/Broken.json", {'{', '"'});
    AudioSystem audio;
    ASSERT_TRUE(audio.LoadMixer("Sound/Mixer"));
    // Starts away from 0 so that the check below proves GetFloat wrote the value.
    float db = 1;
    EXPECT_TRUE(audio.mixer().GetFloat("Music", db));
    EXPECT_EQ(db, 0.0f);

    CapturingLogSink log;
    EXPECT_FALSE(audio.LoadMixer("Sound/Broken"));
    EXPECT_FALSE(audio.LoadMixer("Sound/Absent"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(audio.mixer().GetFloat("Music", db)) << "a failed load keeps the mixer";
}

}  // namespace
}  // namespace engine::test
