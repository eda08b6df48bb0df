// game/foundation/StringExtents.cpp
#include "game/foundation/StringExtents.h"

#include <regex>

#include "engine/core/Application.h"
#include "engine/format/Format.h"
#include "engine/format/Parse.h"
#include "game/foundation/FrameworkTools.h"

namespace game {
namespace {
// Formats numbers, ranks and dictionaries as text, parses float lists, and converts between
// absolute and project paths. The digit-count methods index their five-entry format tables through
// Slot, which pins the count to 0..4, so -1 uses entry 0 and 9 uses entry 4. Both path methods
// build on ProjectFolder, which reads the content path again on each call.
size_t Slot(int n) {
    return static_cast<size_t>(n < 0 ? 0 : (n > 4 ? 4 : n));
}
}  // namespace

const std::array<std::string_view, 4> StringExtents::string_Rank_Map = {"{0}ST", "{0}ND", "{0}RD", "{0}TH"};
const std::array<std::string_view, 5> StringExtents::string_N_Map = {"{0:N0}", "{0:N1}", "{0:N2}", "{0:N3}",
                                                                     "{0:N5}"};
const std::array<std::string_view, 5> StringExtents::string_D_Map = {"D0", "D1", "D2", "D3", "D4"};
const std::array<std::string_view, 5> StringExtents::string_F_Map = {"F0", "F1", "F2", "F3", "F4"};

std::string StringExtents::ToD(int64_t value, int n) {
    return engine::FormatValue(value, string_D_Map[Slot(n)]);
}

std::string StringExtents::ToF(double value, int n) {
    return engine::FormatValue(value, string_F_Map[Slot(n)]);
}

std::string StringExtents::ToN(double value, int n) {
    return engine::Format(string_N_Map[Slot(n)], value);
}

std::string StringExtents::ToRank(int value, int offset) {
    // The sum is made in 64 bits, so a value near the int limits plus the offset cannot overflow
    // before the clamp.
    int64_t index = static_cast<int64_t>(value) + offset;
    index = index < 0 ? 0 : (index > 3 ? 3 : index);
    // The offset moves only the suffix, not the printed number: value 7 with offset -1 gives index
    // 6, clamped to 3, hence 7TH.
    return engine::Format(string_Rank_Map[static_cast<size_t>(index)], value);
}

std::string StringExtents::ToDicStr(const std::map<std::string, std::string>& dictionary) {
    std::string out;
    for (const auto& [key, value] : dictionary) out += "( " + key + " : " + value + " )\r\n";
    return out;
}

bool StringExtents::ToFloatArray(std::string_view text, std::vector<float>& out) {
    // Values gather in a local list, so a bad item halfway through leaves the caller's list as it
    // was.
    std::vector<float> values;
    for (std::string_view item : FrameworkTools::Split(text, ",")) {
        float v = 0;
        // An empty item skips the parser and keeps the 0 set above: "1,,2.5" gives 1, 0, 2.5.
        if (!item.empty() && !engine::TryParseFloat(item, v)) return false;
        values.push_back(v);
    }
    out = std::move(values);
    return true;
}

std::string StringExtents::RegexFileter(const std::string& text, const std::string& pattern) {
    std::string out;
    try {
        // The pattern is compiled on each call, and a malformed one throws here. Matching can
        // throw the same error type, in which case the matches gathered so far are dropped.
        std::regex re(pattern);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
            out += it->str();
    } catch (const std::regex_error&) {
        return {};
    }
    return out;
}

namespace {
/// The folder that holds the content folder, with forward slashes and a trailing "/".
std::string ProjectFolder() {
    std::string folder = engine::Application::contentPath.lexically_normal().generic_string();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // With trailing slashes gone, the last slash is the one before the content folder:
    // /work/game/content gives /work/game/.
    size_t cut = folder.rfind('/');
    return cut == std::string::npos ? std::string() : folder.substr(0, cut + 1);
}
}  // namespace

std::string StringExtents::Format2AssetPath(std::string_view filePath) {
    std::string prefix = ProjectFolder();
    // The prefix ends in a slash, so a sibling such as /work/game2 does not match /work/game/. The
    // comparison is exact, so a path written with backslashes comes back unchanged.
    if (prefix.empty() || !filePath.starts_with(prefix)) return std::string(filePath);
    return std::string(filePath.substr(prefix.size()));
}

std::string StringExtents::AssetPath2Real(std::string_view filePath) {
    return ProjectFolder() + std::string(filePath);
}

}  // namespace game
