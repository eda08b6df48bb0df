// game/data/RPLN_Challenge.cpp
#include "game/data/RPLN_Challenge.h"

#include "game/data/GameDefine.h"
#include "game/data/RedPointManager.h"

namespace game {

// Lights the Challenge badge from the coin balance: OnInit creates one condition and subscribes to
// two kinds of change, and OnChange recomputes that condition and sends the result when asked.
void RPLN_Challenge::OnInit() {
    CheckPoint.assign(1, 0);
    pushId = RP_SendId::Challenge;
    // SetChangeId calls OnChange at once, which writes CheckPoint[0], so the entry must exist by
    // now.
    RedPointManager::GetInstance()->SetChangeId(RP_ChangeId::Money, this);
    RedPointManager::GetInstance()->SetChangeId(RP_ChangeId::ChallengeStatus, this);
}

void RPLN_Challenge::OnChange(RP_ChangeId id, bool isSend) {
    if (id != RP_ChangeId::Money && id != RP_ChangeId::ChallengeStatus) return;
    CheckPoint[0] = GameDefine::money >= MinMoney ? 1 : 0;
    if (isSend) Send(IsShow());
}

}  // namespace game
