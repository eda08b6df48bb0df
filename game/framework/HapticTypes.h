// game/framework/HapticTypes.h
#pragma once

namespace game {

/// The haptic pulses the game plays.
enum class HapticTypes { Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5, HeavyImpact = 6 };

}  // namespace game
