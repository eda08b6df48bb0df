// game/data/RP_SendId.h
#pragma once

namespace game {

/// The badges, one each.
enum class RP_SendId : int { Calendar = 0, Challenge = 1, Collect = 2, IdleBall = 3, Shop = 4, DailyTask = 5 };

/// Kinds of state change that badge logic can listen to.
enum class RP_ChangeId : int {
    Money = 0,
    CalendarStatus = 1,
    CollectStatus = 2,
    IdleBallStatus = 3,
    ChallengeStatus = 4,
    DailyTaskStatus = 5
};

}  // namespace game
