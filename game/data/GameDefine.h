// game/data/GameDefine.h
#pragma once
#include <array>

namespace game {

/// The player's live state outside the save file. GameHelper holds the rules that change
/// it and reads it from, and writes it to, the key-value store.
struct GameDefine {
    static inline bool level_is_boss = false;  ///< not used
    static inline int level_boss_progress = -1;
    static inline int level_progress = -1;
    static inline int level_once_begin = -1;
    static inline int level_boss_once_begin = -1;
    static inline int level = 0;
    static inline int boss_level = 0;
    static inline int money = 0;
    static inline float deltaTime = 0;  ///< not used
    static inline int PlayerPower = 1;  ///< replaced at boot
    static inline int PlayerTicket = 0;
    /// Index into MaxPowerArray: 0 without, 1 with the road-map golden pass.
    static inline int PowerMaxId = 0;
    static inline bool isSoundOn = true;
    static inline bool isMusicOn = true;
    static inline bool isBlurOn = true;
    static constexpr int PeekLayer = 18;
    static constexpr int IgnoreColliderLayer = 23;
    /// Energy caps; replaced at boot from the tuning table.
    static inline std::array<int, 2> MaxPowerArray = {5, 5};

    /// The current energy cap (an index outside the array reads entry 0).
    static int MaxPower();

    /// Every field back to its program-start value; for tests and a fresh boot.
    static void ResetToStart();
};

}  // namespace game
