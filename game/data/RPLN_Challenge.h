// game/data/RPLN_Challenge.h
#pragma once
#include "game/data/RedPointLogicNode.h"

namespace game {

/// The Challenge badge: lit while the coins reach MinMoney.
class RPLN_Challenge : public RedPointLogicNode {
public:
    void OnInit() override;
    void OnChange(RP_ChangeId id, bool isSend) override;

private:
    int MinMoney = 0;
};

}  // namespace game
