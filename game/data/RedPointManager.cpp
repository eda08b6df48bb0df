// game/data/RedPointManager.cpp
#include "game/data/RedPointManager.h"

#include <algorithm>
#include <string>

#include "game/data/RPLN_Challenge.h"
#include "game/data/RPLN_Shop.h"
#include "game/framework/VxDebug.h"

namespace game {

// Routes state changes to badge logic and badge messages to listeners. Init creates the nodes,
// whose OnInit subscribes them through SetChangeId; OnChange later tells those nodes, and they can
// answer through SendMessage, which runs the callbacks held for the badge. SendIdMap owns the
// nodes while LogicMap holds raw pointers to them, so a node that is destroyed must leave LogicMap
// too.
void RedPointManager::Init() {
    auto challenge = std::make_unique<RPLN_Challenge>();
    challenge->OnInit();
    RegisterNode(std::move(challenge));
    auto shop = std::make_unique<RPLN_Shop>();
    shop->OnInit();
    RegisterNode(std::move(shop));
}

// The key is the node's pushId, so OnInit has to run first: a node that has not set it would
// register under the default, Calendar.
bool RedPointManager::RegisterNode(std::unique_ptr<RedPointLogicNode> node) {
    if (!node) return false;
    RP_SendId id = node->pushId;
    if (SendIdMap.contains(id)) {
        VxDebug::Error("RedPointManager.RegisterNode: badge " + std::to_string(static_cast<int>(id)) +
                       " already has a logic node");
        // The dropped node may have subscribed in its OnInit: no list may keep it.
        for (auto& [change, nodes] : LogicMap) std::erase(nodes, node.get());
        return false;
    }
    SendIdMap.emplace(id, std::move(node));
    return true;
}

// There is no duplicate check, so a node subscribed twice is told twice. The immediate OnChange
// with isSend false sets the node's state without messaging listeners.
void RedPointManager::SetChangeId(RP_ChangeId id, RedPointLogicNode* node) {
    if (!node) return;
    LogicMap[id].push_back(node);
    node->OnChange(id, false);
}

void RedPointManager::OnChange(RP_ChangeId id) {
    auto it = LogicMap.find(id);
    if (it == LogicMap.end()) return;
    const std::vector<RedPointLogicNode*> nodes = it->second;  // a node may subscribe others meanwhile
    for (RedPointLogicNode* node : nodes) node->OnChange(id, true);
}

void RedPointManager::SendMessage(RP_SendId id, bool isShow) {
    auto it = MessageMap.find(id);
    if (it == MessageMap.end()) return;
    // Works on a copy so that a callback may subscribe or unsubscribe during the loop; one removed
    // meanwhile is still called unless its owner is gone.
    const std::vector<Callback> callbacks = it->second;
    for (const Callback& cb : callbacks)
        if (!cb.IsOwnerGone()) cb(isShow);
}

void RedPointManager::SubscribeMessage(RP_SendId id, const Callback& callback) {
    if (callback) MessageMap[id].push_back(callback);
}

void RedPointManager::UnSubscribeMessage(RP_SendId id, const Callback& callback) {
    if (!callback) {
        VxDebug::Error("UnSubscribeMessage: _callback不能为空");
        return;
    }
    auto it = MessageMap.find(id);
    if (it == MessageMap.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), callback);
    if (found == list.end()) return;
    // Removes one match per call, so a callback subscribed twice remains once.
    list.erase(found);
    if (list.empty()) MessageMap.erase(it);
}

}  // namespace game
