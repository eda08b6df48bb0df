// game/foundation/DateHelper.h
#pragma once
#include <cstdint>
#include <memory>

namespace game {

/// The first-launch stamp ("First_Login", written once in an installation's life) and the
/// whole 24-hour periods since it.
class DateHelper {
public:
    static inline std::unique_ptr<DateHelper> I;

    /// Creates the instance and runs Init; later calls do nothing.
    static void CreateInstance();

    /// Reads "First_Login"; when it is 0 (a first launch), stamps now and writes it (no Save:
    /// it reaches the disk with the next one).
    void Init();
    /// Whole 24-hour periods since the first launch (not calendar days).
    int64_t GetDayNumber() const;

    int64_t first_login_time = 0;
};

}  // namespace game
