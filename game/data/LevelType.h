// game/data/LevelType.h
#pragma once
#include <string_view>

namespace game {

/// The kinds of level; the values index the per-type arrays of LevelSetting.
enum class LevelType : int { Normal = 0, Calendar = 1, Challenge = 2, Boss = 3, Mutistory = 4, Country = 5, LevelLen = 6 };

inline constexpr int kLevelTypeCount = static_cast<int>(LevelType::LevelLen);

/// "Normal", "Boss"...; empty for a value outside the list.
std::string_view LevelTypeName(LevelType type);
/// True for Normal..Country.
constexpr bool IsLevelType(LevelType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < kLevelTypeCount;
}

}  // namespace game
