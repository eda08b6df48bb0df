/*
 * Keeps the list of per-frame updaters and calls each in turn. Update makes the pass first and
 * only then applies queued removals and drops, so indices stay valid while updaters call Add or
 * Remove from inside their own update.
 */
#include "game/framework/UpdaterManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "game/framework/VxDebug.h"

namespace game {

UpdaterManager::UpdaterManager(int capacity) : capacity_(std::max(0, capacity)) {}

void UpdaterManager::Init() {
    updaters_.reserve(static_cast<size_t>(capacity_));
    updatersRecyle_.reserve(static_cast<size_t>(capacity_ / 2));
}

void UpdaterManager::Add(IUpdater* updater) {
    if (!updater) return;
    Entry entry{updater, {}, false, false};
    // Only engine objects have a life token; other updaters stay unguarded and are called without
    // a liveness check.
    if (const auto* object = dynamic_cast<const engine::Object*>(updater)) {
        entry.life = object->LifeToken();
        entry.guarded = true;
    }
    updaters_.push_back(std::move(entry));
}

void UpdaterManager::Remove(IUpdater* updater) {
    if (updater) updatersRecyle_.push_back(updater);
}

void UpdaterManager::Update(float dt) {
    bool anyDropped = false;
    // The count is taken up front, so entries appended during the pass wait for the next one.
    const size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i) {
        // By index: an updater may add others, which can move the list.
        if (updaters_[i].guarded && updaters_[i].life.expired()) {
            updaters_[i].drop = anyDropped = true;
            continue;
        }
        IUpdater* updater = updaters_[i].updater;
        try {
            updater->UpdateLogic(dt);
        } catch (const std::exception& e) {
            VxDebug::Error(std::string("Updater failed and was removed: ") + e.what());
            updaters_[i].drop = anyDropped = true;
        } catch (...) {
            VxDebug::Error("Updater failed and was removed: unknown exception");
            updaters_[i].drop = anyDropped = true;
        }
    }

    for (IUpdater* gone : updatersRecyle_) {
        // Each queued removal erases the first match only: an updater added twice and removed once
        // keeps its later entry. Addresses are compared without touching the updater.
        auto it = std::find_if(updaters_.begin(), updaters_.end(),
                               [gone](const Entry& e) { return e.updater == gone; });
        if (it != updaters_.end()) updaters_.erase(it);
    }
    updatersRecyle_.clear();
    if (anyDropped) std::erase_if(updaters_, [](const Entry& e) { return e.drop; });
}

void UpdaterManager::Destory() {
    updaters_.clear();
    updatersRecyle_.clear();
}

}  // namespace game
