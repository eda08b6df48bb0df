// game/data/LevelType.cpp
#include "game/data/LevelType.h"

namespace game {

// Maps a level type to its enumerator's text through a switch; the bound LevelLen has a name too,
// although IsLevelType rejects it.
std::string_view LevelTypeName(LevelType type) {
    switch (type) {
        case LevelType::Normal: return "Normal";
        case LevelType::Calendar: return "Calendar";
        case LevelType::Challenge: return "Challenge";
        case LevelType::Boss: return "Boss";
        case LevelType::Mutistory: return "Mutistory";
        case LevelType::Country: return "Country";
        case LevelType::LevelLen: return "LevelLen";
    }
    // A number cast to the enum without a matching case ends here.
    return {};
}

}  // namespace game
