// game/data/RedPointManager.h
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "game/data/RP_SendId.h"
#include "game/data/RedPointLogicNode.h"
#include "game/foundation/Delegate.h"
#include "game/foundation/Singleton.h"

namespace game {

/// The badge router: change notices go to the logic nodes that subscribed to them, badge
/// messages to the widgets listening to a badge.
class RedPointManager : public Singleton<RedPointManager> {
public:
    using Callback = Delegate<void(bool)>;

    RedPointManager() = default;

    /// Creates and registers the Challenge and Shop logic nodes.
    void Init();
    /// Takes the node as the logic of its pushId; false (logged, node dropped) when that
    /// badge already has one.
    bool RegisterNode(std::unique_ptr<RedPointLogicNode> node);
    /// Subscribes the node to a kind of change and lets it work out its state (no send).
    void SetChangeId(RP_ChangeId id, RedPointLogicNode* node);
    /// Tells every node subscribed to the change, in subscription order.
    void OnChange(RP_ChangeId id);
    void SendMessage(RP_SendId id, bool isShow);
    void SubscribeMessage(RP_SendId id, const Callback& callback);
    /// A null callback is logged; an unknown badge or callback changes nothing.
    void UnSubscribeMessage(RP_SendId id, const Callback& callback);

    /// The badge's logic node as T; null when it has none or it is another type.
    template <class T = RedPointLogicNode>
    T* GetNode(RP_SendId id) const {
        auto it = SendIdMap.find(id);
        return it == SendIdMap.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }

    std::map<RP_ChangeId, std::vector<RedPointLogicNode*>> LogicMap;
    std::map<RP_SendId, std::vector<Callback>> MessageMap;
    std::map<RP_SendId, std::unique_ptr<RedPointLogicNode>> SendIdMap;
};

}  // namespace game
