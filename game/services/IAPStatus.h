// game/services/IAPStatus.h
#pragma once
#include <cstdint>
#include <string_view>

namespace game {

/// The state of the store connection.
enum class IAPInitStatus : int32_t { Success = 0, Fail = 1, Waiting = 2 };

/// The outcome the simulated store gives a confirmed purchase; Restore answers nothing.
enum class IAPStatus : int32_t { Success = 0, Fail = 1, Cancel = 2, Restore = 3 };

std::string_view IAPInitStatusName(IAPInitStatus status);
std::string_view IAPStatusName(IAPStatus status);
/// The status of that name ("Success", "Fail", "Cancel", "Restore"); false for another text.
bool ParseIAPStatus(std::string_view name, IAPStatus& out);

}  // namespace game
