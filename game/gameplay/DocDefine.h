// game/gameplay/DocDefine.h
#pragma once

namespace game {

/// Names of the boot's cache group and of what it keeps there.
struct DocDefine {
    static constexpr const char* GlobalData = "GlobalData";
    static constexpr const char* Level = "Level";
    static constexpr const char* BossProgress = "BossProgress";
};

}  // namespace game
