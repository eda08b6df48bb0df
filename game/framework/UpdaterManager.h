// game/framework/UpdaterManager.h
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/framework/IUpdater.h"

namespace game {

/// The per-frame updater list. Updaters run in the order they were added; one added twice
/// runs twice. Remove takes effect at the end of the next pass, so an updater removed
/// during a frame still runs in that frame's pass if its turn has not come. Hence a plain
/// updater must outlive the pass after its removal; an updater that is an engine object
/// is simply skipped once destroyed, and dropped from the list.
///
/// An updater that throws is logged and dropped; the rest of the pass runs. One added
/// during a pass first runs in the next.
class UpdaterManager {
public:
    static inline std::unique_ptr<UpdaterManager> I;

    /// `capacity` entries are reserved (half as many for removals) so that registering
    /// cars and widgets during play does not grow the lists.
    explicit UpdaterManager(int capacity = 500);
    void Init();

    void Add(IUpdater* updater);
    void Remove(IUpdater* updater);
    void Update(float dt);
    /// Empties both lists.
    void Destory();

    /// Registrations, counting an updater added twice twice.
    int Count() const { return static_cast<int>(updaters_.size()); }

private:
    struct Entry {
        IUpdater* updater;
        std::weak_ptr<const engine::Object::Life> life;
        bool guarded;  ///< The updater is an engine object: check it is alive.
        bool drop;     ///< Failed or destroyed: leaves at the end of the pass.
    };

    int capacity_;
    std::vector<Entry> updaters_;
    std::vector<IUpdater*> updatersRecyle_;
};

}  // namespace game
