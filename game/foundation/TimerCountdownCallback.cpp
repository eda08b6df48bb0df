// game/foundation/TimerCountdownCallback.cpp
#include "game/foundation/TimerCountdownCallback.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "game/foundation/TimerCountdownNode.h"

namespace game {

int TimerCountdownEvent::Add(TimerCountdownCallback_Callback callback, engine::Ref<engine::Object> owner) {
    bool hasOwner = static_cast<bool>(owner);
    // The flag is kept beside the Ref because a destroyed owner leaves the Ref empty, which would
    // otherwise look like a listener that never had one.
    entries_.push_back({nextId_, std::move(callback), std::move(owner), hasOwner, false});
    return nextId_++;
}

void TimerCountdownEvent::Remove(int id) {
    for (Entry& e : entries_)
        if (e.id == id) e.removed = true;
    // While a notice is running the entry is only marked, since erasing it would shift the indices
    // the loop in Invoke relies on.
    if (depth_ == 0) Compact();
}

void TimerCountdownEvent::Invoke(const std::string& key, TimerCountdownNode& node) {
    // Counts nested notices: a listener may trigger Invoke again, and only the outermost call
    // compacts the list, so the outer loops keep valid indices.
    ++depth_;
    const size_t count = entries_.size();  // those added during the notice wait for the next
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.removed) continue;
        if (e.hasOwner && !e.owner) {
            e.removed = true;
            continue;
        }
        // Copy: the listener may add others, which can move the list.
        TimerCountdownCallback_Callback callback = e.callback;
        try {
            callback(key, node);
        } catch (const std::exception& ex) {
            engine::Log::Error("TimerCountdown: a listener of \"" + key +
                               "\" failed and was removed: " + ex.what());
            // Looked up again by index, because the callback may have added listeners and
            // reallocated entries_, leaving the reference e dangling.
            entries_[i].removed = true;
        } catch (...) {
            engine::Log::Error("TimerCountdown: a listener of \"" + key + "\" failed and was removed");
            entries_[i].removed = true;
        }
    }
    if (--depth_ == 0) Compact();
}

int TimerCountdownEvent::Count() const {
    // Skips the entries still waiting for Compact, so the count is right even during a notice.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.removed && (!e.hasOwner || e.owner);
    }));
}

void TimerCountdownEvent::Compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.removed || (e.hasOwner && !e.owner); });
}

}  // namespace game
