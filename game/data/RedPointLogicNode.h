// game/data/RedPointLogicNode.h
#pragma once
#include <vector>

#include "game/data/RP_SendId.h"

namespace game {

/// The logic of one badge: works out from the player state whether it is lit (the sum of
/// its conditions is above 0) and is told when a kind of state it listens to changed.
class RedPointLogicNode {
public:
    virtual ~RedPointLogicNode() = default;

    /// A kind of state changed; with isSend the node tells the badge widgets.
    virtual void OnChange(RP_ChangeId /*id*/, bool /*isSend*/) {}
    virtual void OnInit() {}
    /// Tells the widgets of pushId whether to show.
    virtual void Send(bool isShow);

    bool IsShow() const;
    /// Runs OnInit and returns the node.
    RedPointLogicNode* Init();

    RP_SendId pushId = RP_SendId::Calendar;
    std::vector<int> CheckPoint;  ///< one entry per condition
};

}  // namespace game
