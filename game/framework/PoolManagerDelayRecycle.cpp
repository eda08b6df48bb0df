/*
 * Message handling only appends nodes to a queue, and LateLogic drains it within a count limit and
 * a time limit. Awake and OnDestroy pair the observer registration, so messages arrive only
 * between them. The status flag lets a pass with nothing queued return at once.
 */
#include "game/framework/PoolManagerDelayRecycle.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/framework/NotifacitionManager.h"

namespace game {

GP_REGISTER(PoolManagerDelayRecycle, "PoolManagerDelayRecycle", "VxFramework.Core.PoolManagerDelayRecycle") {
    t.Field("recyleNumOneFrame", &PoolManagerDelayRecycle::recyleNumOneFrame);
}

void PoolManagerDelayRecycle::Awake() {
    NotifacitionManager::AddObserver(NotifyType::Msg_PoolRecyleQueue, {this, &PoolManagerDelayRecycle::OnQueueMessage});
    int rate = engine::Application::targetFrameRate;
    // Whole milliseconds: a rate of 60 gives 16, so one pass may spend 32.
    FrameTime = rate > 0 ? 1000 / rate : 0;
}

void PoolManagerDelayRecycle::OnDestroy() {
    NotifacitionManager::RemoveObserver(NotifyType::Msg_PoolRecyleQueue,
                                        {this, &PoolManagerDelayRecycle::OnQueueMessage});
}

void PoolManagerDelayRecycle::OnQueueMessage(NotifyEvent& event) {
    engine::Object* target = event.GameObj.get();
    // The message may carry the node itself or a game object holding one; anything else is
    // dropped.
    auto* node = dynamic_cast<PoolNode*>(target);
    if (!node)
        if (auto* go = dynamic_cast<engine::GameObject*>(target)) node = go->GetComponent<PoolNode>();
    if (!node) return;
    recyleQueue_.emplace_back(node);
    status = 1;
}

void PoolManagerDelayRecycle::LateLogic() {
    if (status != 1) return;
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    const auto budget = std::chrono::milliseconds(2 * FrameTime);
    // Nodes queued by a recycle during this pass wait for the next one.
    size_t count = std::min(recyleQueue_.size(), static_cast<size_t>(std::max(0, recyleNumOneFrame)));
    for (size_t i = 0; i < count && !recyleQueue_.empty(); ++i) {
        engine::Ref<PoolNode> ref = recyleQueue_.front();
        // Popped before recycling, so the queue is already consistent if Recycle posts another
        // node.
        recyleQueue_.pop_front();
        if (PoolNode* node = ref.get()) node->Recycle(false);
        // Tested after each entry, so even a zero budget (FrameTime 0) still handles one entry per
        // pass.
        if (Clock::now() - begin >= budget) break;
    }
    status = recyleQueue_.empty() ? 0 : 1;
}

}  // namespace game
