/*
 * Keeps ready-made copies of templates by resource path and hands them out for reuse. LoadRes
 * requests copies, and OnLoad parks each one inactive under `parent` in the free list. Get moves
 * one to the using list and activates it; Recycle moves it back. Get does not load anything
 * itself, so a path must be preloaded first. Nodes handed out also join logicData, which
 * UsingLogic ticks. The lists do not keep nodes alive: one destroyed elsewhere stays as an empty
 * entry until some pass drops it.
 */
#include "game/framework/PoolGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Template.h"
#include "game/framework/ResManager.h"
#include "game/framework/VxDebug.h"

namespace game {
namespace {

bool Contains(const PoolGroup::NodeList& list, const PoolNode* node) {
    return std::any_of(list.begin(), list.end(), [node](const auto& n) { return n.get() == node; });
}

bool Erase(PoolGroup::NodeList& list, const PoolNode* node) {
    auto it = std::find_if(list.begin(), list.end(), [node](const auto& n) { return n.get() == node; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// Destroys the whole game object, not just the node component, and leaves the list itself for the
// caller to empty.
void DestroyAll(const PoolGroup::NodeList& list) {
    for (const auto& node : list)
        if (node) engine::Destroy(node->gameObject());
}

}  // namespace

void PoolGroup::LoadRes(std::string_view _path, int _number, std::function<void()> _callback) {
    if (!parent) {
        VxDebug::Error("父容器为空！！！！！ 请设置");
        return;  // nothing is loaded, so an action here could never run: it is not kept
    }
    if (!ResManager::instance) {
        VxDebug::Error("Pool preload of " + std::string(_path) + ": no resource manager");
        return;
    }
    ResManager::instance->LoadRes<engine::Template>(_path, _number, this, true);
    if (_callback) {
        // Several preloads of one path may wait at once; each runs when its own copies are in.
        std::string key(_path);
        // The two queues are filled and emptied in step, so their fronts belong together. Preloads
        // of 3 and 2 copies queue counts 3 and 2: the third arrival runs the first action, the
        // fifth the second.
        cacheCount[key].push_back(_number);
        cacheCallback[key].push_back(std::move(_callback));
    }
}

void PoolGroup::OnLoad(const std::string& path, const ResObject& _obj, const std::any& /*_data*/) {
    auto freeIt = freeData.find(path);
    if (freeIt == freeData.end()) {
        // Both lists of a path are created together, even when the copy is null; Get and Recycle
        // treat a path lacking either as unknown.
        freeIt = freeData.emplace(path, NodeList()).first;
        usingData.emplace(path, NodeList());
    }
    if (engine::GameObject* object = _obj.gameObject()) {
        PoolNode* node = object->GetComponent<PoolNode>();
        // A template without a PoolNode gets one, since the lists hold nodes and not objects.
        if (!node) node = object->AddComponent<PoolNode>();
        node->SetManager(this);
        node->path = path;
        object->transform()->SetParent(parent.get(), false);
        // Remembered on the node so Recycle can bring it back here after its user has moved it
        // elsewhere.
        node->freeParent = parent;
        freeIt->second.push_back(node);
        object->SetActive(false);
    }

    auto countIt = cacheCount.find(path);
    if (countIt == cacheCount.end() || countIt->second.empty()) return;
    if (--countIt->second.front() > 0) return;  // a null copy counts too
    auto& actions = cacheCallback[path];
    // Taken out, and the queues tidied, before it runs: the action may preload the same path again
    // and change these maps.
    std::function<void()> action = std::move(actions.front());
    actions.pop_front();
    countIt->second.pop_front();
    if (countIt->second.empty()) {
        cacheCount.erase(countIt);
        cacheCallback.erase(path);
    }
    if (action) action();
}

PoolNode* PoolGroup::Get(std::string_view _path) {
    auto freeIt = freeData.find(_path);
    auto usingIt = usingData.find(_path);
    if (freeIt == freeData.end() || usingIt == usingData.end()) return nullptr;
    NodeList& free = freeIt->second;
    while (!free.empty()) {
        // Taken from the front while Recycle adds at the back, so the node parked longest is
        // reused first.
        engine::Ref<PoolNode> node = free.front();
        free.erase(free.begin());
        if (!node) continue;  // destroyed with its scene while it was parked
        // Listed as in use before activation, so that a Recycle made from OnActive finds it here
        // and does not leave it in both lists.
        usingIt->second.push_back(node);
        Acitve(node.get());
        return node.get();
    }
    return nullptr;
}

void PoolGroup::Acitve(PoolNode* node) {
    node->isLive = true;
    node->gameObject()->SetActive(true);
    node->leftTime = node->live;
    JoinLogic(node);
    node->OnActive();
    // Tested after OnActive, so a leftTime changed there decides whether the status is set.
    if (node->leftTime > 0) node->p_status = 1;
}

// Only moves the node between the lists and, if asked, back under its parent. It neither
// deactivates the object nor takes it out of logicData. A node whose path is unknown, as after
// Clear, is ignored.
void PoolGroup::Recycle(PoolNode* _node, bool ChangeParent) {
    if (!_node) return;
    auto freeIt = freeData.find(_node->path);
    auto usingIt = usingData.find(_node->path);
    if (freeIt == freeData.end() || usingIt == usingData.end()) return;
    // A node returned twice (by its user and by its life timer) is free once.
    if (Contains(freeIt->second, _node)) return;
    Erase(usingIt->second, _node);
    freeIt->second.push_back(_node);
    if (ChangeParent) _node->transform()->SetParent(_node->freeParent.get(), false);
}

void PoolGroup::RecycleUsing(bool ChangeParent) {
    for (auto& [path, taken] : usingData) {
        // Recycle takes each node out of this list.
        while (!taken.empty()) {
            // A copy, because recycling removes the list entry it was read from.
            engine::Ref<PoolNode> node = taken.back();
            if (!node) {
                taken.pop_back();
                continue;
            }
            // Comparing sizes guarantees that each turn shortens the list, so the loop ends.
            size_t before = taken.size();
            node->Recycle(ChangeParent);
            if (taken.size() == before) Erase(taken, node.get());  // a node whose Recycle kept it
        }
    }
}

void PoolGroup::UsingLogic(float deltaTime) {
    inPass_ = true;
    // The size is read anew each turn: a node activated during the pass is ticked in the same
    // pass. An index also survives the vector growing, which an iterator would not.
    for (size_t i = 0; i < logicData.size(); ++i) {
        PoolNode* node = logicData[i].get();
        if (node) node->Logic(deltaTime);
    }
    inPass_ = false;
    std::erase_if(logicData, [](const auto& n) { return !n; });
}

void PoolGroup::JoinLogic(PoolNode* node) {
    if (node) logicData.push_back(node);
}

void PoolGroup::ExitLogic(PoolNode* node) {
    // Drops only the first match, which pairs one ExitLogic with one JoinLogic.
    auto it = std::find_if(logicData.begin(), logicData.end(), [node](const auto& n) { return n.get() == node; });
    if (it == logicData.end()) return;
    DropFromLogic(static_cast<size_t>(it - logicData.begin()));
}

void PoolGroup::DropFromLogic(size_t index) {
    // With A, B, C, erasing A during its own tick would move B to index 0, and the next turn would
    // tick C.
    if (inPass_)
        logicData[index].reset();  // swept after the pass, so no node shifts past its tick
    else
        logicData.erase(logicData.begin() + static_cast<std::ptrdiff_t>(index));
}

// Empties the lists but keeps the path known. Without `isDestory` the objects live on outside the
// pool, and one recycled later joins the free list again.
void PoolGroup::Remove(std::string_view _key, bool isDestory) {
    auto freeIt = freeData.find(_key);
    if (freeIt != freeData.end()) {
        if (isDestory) DestroyAll(freeIt->second);
        freeIt->second.clear();
    }
    auto usingIt = usingData.find(_key);
    if (usingIt != usingData.end()) {
        if (isDestory) DestroyAll(usingIt->second);
        // A node that is already destroyed reads as null here and removes an empty entry instead.
        for (const auto& node : usingIt->second) ExitLogic(node.get());
        usingIt->second.clear();
    }
}

void PoolGroup::Clear(bool isDestory) {
    if (isDestory) {
        for (const auto& [path, list] : freeData) DestroyAll(list);
        for (const auto& [path, list] : usingData) DestroyAll(list);
    }
    freeData.clear();
    usingData.clear();
    // During a pass the entries are only emptied, as in DropFromLogic; UsingLogic sweeps them at
    // its end.
    if (inPass_)
        for (auto& node : logicData) node.reset();
    else
        logicData.clear();
    // LoadRes refuses to load until a parent is set again.
    parent.reset();
}

int PoolGroup::FreeCount(std::string_view path) const {
    auto it = freeData.find(path);
    // Counts entries, including nodes destroyed while parked that Get has not dropped yet.
    return it == freeData.end() ? 0 : static_cast<int>(it->second.size());
}

int PoolGroup::UsingCount(std::string_view path) const {
    auto it = usingData.find(path);
    return it == usingData.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace game
