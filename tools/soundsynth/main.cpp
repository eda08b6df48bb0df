// The sound synthesiser: makes every sound clip of the game from code, so the clips can be
// rebuilt, changed and reviewed like source.
//
//   soundsynth OUTPUT_DIR [NAME...]   writes NAME.wav for each sound (all when none is named)
//   soundsynth --check DIR            checks that DIR holds every sound as it is made here
//   soundsynth --list                 names each sound and what it is for
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/soundsynth/Recipes.h"
#include "tools/soundsynth/WavFile.h"

namespace {

using soundsynth::Recipe;
using soundsynth::Recipes;

// Two and a half steps of 1/32768: a sample two steps off passes, one three steps off fails.
constexpr float kTolerance = 2.5f / 32768;  // rounding of 16-bit samples, libm differences

// Compares names by content and returns a pointer into the recipe table, or null for an unknown
// name, which main turns into exit code 2.
const Recipe* Find(const std::string& name) {
    for (const Recipe& r : Recipes())
        if (name == r.name) return &r;
    return nullptr;
}

bool Write(const Recipe& recipe, const std::filesystem::path& folder) {
    const auto bytes = soundsynth::EncodeWav16(recipe.make().samples(), soundsynth::kRate);
    const auto file = folder / (std::string(recipe.name) + ".wav");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the test below also catches a failure that shows up
    // only then, such as a full disk.
    out.close();
    if (!out) {
        std::fprintf(stderr, "soundsynth: cannot write %s\n", file.string().c_str());
        return false;
    }
    // Takes off the 44 header bytes and counts two bytes a sample: 44144 bytes are 22050 samples,
    // or 1.00 s.
    std::printf("%-22s %6.2f s  %s\n", recipe.name,
                static_cast<double>(bytes.size() - 44) / 2 / soundsynth::kRate, file.string().c_str());
    return true;
}

/// Whether the file decodes to what the recipe makes now.
bool Matches(const Recipe& recipe, const std::filesystem::path& folder) {
    const auto file = folder / (std::string(recipe.name) + ".wav");
    auto clip = engine::AudioClip::LoadWavFile(file);  // logs why when it cannot
    if (!clip) return false;
    const std::vector<float> want = recipe.make().samples();
    // The lengths must agree before the loop below, which indexes the file's samples by the
    // recipe's count.
    if (clip->channels() != 1 || clip->frequency() != soundsynth::kRate ||
        static_cast<size_t>(clip->samples()) != want.size()) {
        std::fprintf(stderr,
                     "soundsynth: %s is %d channel(s), %d Hz, %d frames; expected mono, %d Hz, %zu frames\n",
                     file.string().c_str(), clip->channels(), clip->frequency(), clip->samples(),
                     soundsynth::kRate, want.size());
        return false;
    }
    for (size_t i = 0; i < want.size(); ++i) {
        // Repeats the encoder's scaling by 32767, then divides by 32768 to compare with the
        // decoded value: a sample of 1.0 is expected as 32767/32768.
        const float expected = std::round(want[i] * 32767.0f) / 32768.0f;
        if (std::fabs(clip->data()[i] - expected) > kTolerance) {
            std::fprintf(
                stderr, "soundsynth: %s differs from its recipe at frame %zu; run soundsynth to rebuild it\n",
                file.string().c_str(), i);
            return false;
        }
    }
    return true;
}

// Goes on after a mismatch, so one run reports all the bad sounds; the result is the exit code.
int Check(const std::filesystem::path& folder) {
    int bad = 0;
    for (const Recipe& r : Recipes())
        if (!Matches(r, folder)) ++bad;
    if (bad) {
        std::fprintf(stderr, "soundsynth: %d of %zu sounds in %s are missing or stale\n", bad,
                     Recipes().size(), folder.string().c_str());
        return 1;
    }
    std::printf("soundsynth: all %zu sounds in %s match\n", Recipes().size(), folder.string().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--list") {
        for (const Recipe& r : Recipes()) std::printf("%-22s %s\n", r.name, r.purpose);
        return 0;
    }
    if (args.size() == 2 && args[0] == "--check") return Check(args[1]);
    // A leading dash is not taken as a folder, so "--check" without its folder ends here instead
    // of creating one of that name.
    if (args.empty() || args[0].starts_with("-")) {
        std::fprintf(stderr, "usage: soundsynth OUTPUT_DIR [NAME...] | --check DIR | --list\n");
        return 2;
    }
    const std::filesystem::path folder = args[0];
    std::error_code ec;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "soundsynth: cannot make %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    std::vector<const Recipe*> chosen;
    // Resolves all names before writing anything, so a misspelt one leaves the folder's sounds as
    // they were.
    for (size_t i = 1; i < args.size(); ++i) {
        const Recipe* r = Find(args[i]);
        if (!r) {
            std::fprintf(stderr, "soundsynth: no sound named '%s' (see --list)\n", args[i].c_str());
            return 2;
        }
        chosen.push_back(r);
    }
    if (chosen.empty())
        for (const Recipe& r : Recipes()) chosen.push_back(&r);
    bool ok = true;
    // Write stands left of && so that it still runs after an earlier failure; swapped, the first
    // failure would skip the remaining sounds.
    for (const Recipe* r : chosen) ok = Write(*r, folder) && ok;
    return ok ? 0 : 1;
}
