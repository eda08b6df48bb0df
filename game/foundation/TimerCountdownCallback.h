// game/foundation/TimerCountdownCallback.h
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace game {

class TimerCountdownNode;

/// A countdown listener: (key, node).
using TimerCountdownCallback_Callback = std::function<void(const std::string&, TimerCountdownNode&)>;

/// A multicast list of countdown listeners. Listeners added during a notice are first told
/// at the next one; a listener removed, or whose owner was destroyed, is not called again; a
/// listener that throws is logged and dropped, and the others are still told.
class TimerCountdownEvent {
public:
    /// Returns an id for Remove. With an owner, the listener lives only as long as it.
    int Add(TimerCountdownCallback_Callback callback, engine::Ref<engine::Object> owner = {});
    void Remove(int id);
    void Invoke(const std::string& key, TimerCountdownNode& node);
    int Count() const;

private:
    struct Entry {
        int id;
        TimerCountdownCallback_Callback callback;
        engine::Ref<engine::Object> owner;
        bool hasOwner;
        bool removed;
    };
    void Compact();

    std::vector<Entry> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace game
