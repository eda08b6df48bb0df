// game/framework/VxReleaseLog.h
#pragma once
#include "game/framework/VxBaseLog.h"

namespace game {

/// The release sink: information lines are dropped; warnings and errors are written in
/// white at their own levels.
class VxReleaseLog : public VxBaseLog {
public:
    using VxBaseLog::VxBaseLog;
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
};

}  // namespace game
