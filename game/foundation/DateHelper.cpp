// game/foundation/DateHelper.cpp
#include "game/foundation/DateHelper.h"

#include "game/foundation/StoreTools.h"
#include "game/foundation/TimeTools.h"

namespace game {

void DateHelper::CreateInstance() {
    if (I) return;
    I = std::make_unique<DateHelper>();
    I->Init();
}

void DateHelper::Init() {
    // The member is still 0 in a new instance and serves as the default, so 0 means that nothing
    // was stored.
    int64_t stored = StoreTools::GetTimeStamp("First_Login", first_login_time);
    if (stored != 0) {
        first_login_time = stored;
        return;
    }
    first_login_time = TimeTools::TimeStampSnd();
    StoreTools::SetTimeStamp("First_Login", first_login_time);
}

// The division drops the fraction: 47 hours after the stamp is still 1.
int64_t DateHelper::GetDayNumber() const {
    return (TimeTools::TimeStampSnd() - first_login_time) / TimeTools::SecondInDay;
}

}  // namespace game
