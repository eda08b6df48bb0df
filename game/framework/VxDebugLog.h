// game/framework/VxDebugLog.h
#pragma once
#include "game/framework/VxBaseLog.h"

namespace game {

/// The development sink: every level is written as an information line; only the tag and
/// colour tell them apart (green info, yellow warning, red error).
class VxDebugLog : public VxBaseLog {
public:
    using VxBaseLog::VxBaseLog;
    void Info(std::string_view message) override;
    void Warning(std::string_view message) override;
    void Error(std::string_view message) override;
};

}  // namespace game
