/*
 * Loads a list of resources one step at a time, driven by load messages. Begin subscribes and
 * starts the first step; StartStep requests its copies from the resource manager or a pool group;
 * OnResLoad counts the arrivals and starts the next step after the last one. Finish reports
 * completion, unsubscribes and runs the caller's action. The id and the current* fields describe
 * the step being waited for.
 */
#include "game/framework/ResFlowLoader.h"

#include "game/framework/NotifacitionManager.h"
#include "game/framework/PoolManager.h"
#include "game/framework/ResManager.h"
#include "game/framework/VxDebug.h"

namespace game {

// The observer entry refers to this object, so it must be gone before the object is.
ResFlowLoader::~ResFlowLoader() { Unregister(); }

ResFlowNode& ResFlowLoader::Add(std::string_view _path, int count, int frameLoad, bool _isInPool,
                                engine::Transform* _parent, bool _isDestoryPool, bool _isInstantiate) {
    ResFlowNode& node = resFlowNodes.emplace_back();
    node.path.assign(_path);
    node.count = count;
    node.frameLoad = frameLoad;
    node.isPoolNode = _isInPool;
    node.poolParent = _parent;
    node.isDestoryPool = _isDestoryPool;
    node.isInstantiate = _isInstantiate;
    // Returned so the caller can fill in what the parameters do not cover, such as kind and data.
    return node;
}

void ResFlowLoader::Add(const std::vector<ResFlowNode>& nodes) {
    resFlowNodes.insert(resFlowNodes.end(), nodes.begin(), nodes.end());
}

void ResFlowLoader::Begin(std::function<void()> action) {
    callback = std::move(action);
    // Beginning again while a flow is running keeps the one subscription, so each arrival is still
    // counted once.
    if (!registered_) {
        NotifacitionManager::AddObserver(NotifyType::Msg_Resouce_Load, {this, &ResFlowLoader::OnResLoad});
        registered_ = true;
    }
    id = 0;
    StartStep(0);
}

void ResFlowLoader::StartStep(int index) {
    if (index >= static_cast<int>(resFlowNodes.size())) {
        Finish();
        return;
    }
    const ResFlowNode& node = resFlowNodes[static_cast<size_t>(index)];
    if (node.count <= 0) {  // nothing will arrive for it: done at once rather than waiting forever
        if (flowLoaderCallback) flowLoaderCallback->OnStepComplete(node.path);
        // Steps with nothing to load are passed by recursion: counts 0, 0, 2 report two completed
        // steps and then request the third.
        id = index + 1;
        StartStep(id);
        return;
    }
    // Set before anything is requested, because OnResLoad matches and counts arrivals against
    // these fields.
    currentPath = node.path;
    currentCount = node.count;
    currentParent = node.poolParent;
    isPool = node.isPoolNode;
    if (!ResManager::instance) {
        VxDebug::Error("ResFlowLoader: no resource manager for " + node.path);
        return;
    }
    int budget = node.frameLoad;
    if (budget <= 0) {
        // A budget of none would never hand anything out and the flow would wait for good.
        VxDebug::Warnning("ResFlowLoader: the step " + node.path + " hands out " + std::to_string(budget) +
                          " objects a frame; 1 instead");
        budget = 1;
    }
    // This is a setting of the shared manager, so it stays in force until someone sets it again.
    ResManager::instance->frameLoadNum = budget;
    if (!isPool) {
        // A kind is used only for resources that are not instantiated; every other case takes the
        // plain load.
        if (!node.kind.empty() && !node.isInstantiate)
            ResManager::instance->LoadResKind(node.kind, node.path, node.count, nullptr, node.data);
        else
            ResManager::instance->LoadRes(node.path, node.count, nullptr, node.isInstantiate, node.data);
        return;
    }
    if (!PoolManager::instance) {
        VxDebug::Error("ResFlowLoader: no pool manager for " + node.path);
        return;
    }
    PoolGroup& group = PoolManager::instance->Group(node.isDestoryPool);
    // Set before loading, since the group places new copies under its current parent; it remains
    // the group's parent after this step.
    group.SetParent(node.poolParent.get());
    group.LoadRes(node.path, node.count);
}

void ResFlowLoader::OnResLoad(NotifyEvent& event) {
    // Arrivals are recognised by path alone; messages for other paths, or after the last step, are
    // ignored.
    if (event.Cmd != currentPath || id >= static_cast<int>(resFlowNodes.size())) return;
    // Lowered before the callback, which therefore receives the number still to come: a count of 3
    // reports 2, 1, 0.
    --currentCount;
    ResObject object = ResObject::FromMessage(event);
    // Pooled copies are left alone here, as their group has its own parent for them.
    if (!isPool)
        if (engine::GameObject* go = object.gameObject()) go->transform()->SetParent(currentParent.get());
    if (flowLoaderCallback)
        flowLoaderCallback->OnObjectLoad(object, currentPath, currentCount,
                                         resFlowNodes[static_cast<size_t>(id)].data);
    if (currentCount > 0) return;
    if (flowLoaderCallback) flowLoaderCallback->OnStepComplete(currentPath);
    // Advanced before StartStep, so arrivals of the next step are reported with that step's data.
    ++id;
    StartStep(id);
}

void ResFlowLoader::Finish() {
    currentPath.clear();  // no later message of the last path counts
    if (flowLoaderCallback) flowLoaderCallback->OnAllComplete();
    // Moved to a local and the member emptied, so an action that calls Begin can store a new
    // callback without replacing the one being run.
    std::function<void()> action = std::move(callback);
    callback = nullptr;
    Unregister();  // before the action, which may begin this flow again
    if (action) action();
}

void ResFlowLoader::Unregister() {
    // Makes a repeated call harmless, as when the destructor runs after Finish.
    if (!registered_) return;
    NotifacitionManager::RemoveObserver(NotifyType::Msg_Resouce_Load, {this, &ResFlowLoader::OnResLoad});
    registered_ = false;
}

}  // namespace game
