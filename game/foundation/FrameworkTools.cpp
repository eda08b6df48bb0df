// game/foundation/FrameworkTools.cpp
#include "game/foundation/FrameworkTools.h"

#include <algorithm>

#include "engine/format/Parse.h"

namespace game {

std::vector<std::string_view> FrameworkTools::Split(std::string_view text, std::string_view flag) {
    std::vector<std::string_view> items;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (flag.find(text[i]) == std::string_view::npos) continue;
        items.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    items.push_back(text.substr(start));
    return items;
}

std::optional<std::vector<int>> FrameworkTools::stringToIntArray(std::string_view text, std::string_view flag) {
    auto items = Split(text, flag);
    std::vector<int> values(items.size(), 0);
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i].empty() && !engine::TryParseInt(items[i], values[i])) return std::nullopt;
    return values;
}

bool FrameworkTools::stringToIntArray(std::string_view text, std::span<int> array, std::string_view flag) {
    auto items = Split(text, flag);
    size_t n = std::min(array.size(), items.size());
    int parsed = 0;
    for (size_t i = 0; i < n; ++i)  // check every used item first, so a failure changes nothing
        if (!items[i].empty() && !engine::TryParseInt(items[i], parsed)) return false;
    for (size_t i = 0; i < n; ++i)
        if (!items[i].empty()) engine::TryParseInt(items[i], array[i]);
    return true;
}

std::optional<std::vector<bool>> FrameworkTools::stringToBoolArray(std::string_view text, std::string_view flag) {
    auto items = Split(text, flag);
    std::vector<bool> values(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i) {
        bool v = false;
        if (items[i].empty()) continue;
        if (!engine::TryParseBool(items[i], v)) return std::nullopt;
        values[i] = v;
    }
    return values;
}

std::string FrameworkTools::IntArrayToString(std::span<const int> array) {
    std::string out;
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) out += ',';
        out += std::to_string(array[i]);
    }
    return out;
}

}  // namespace game
