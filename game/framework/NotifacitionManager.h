// game/framework/NotifacitionManager.h   (the bus; the spelling is the system's own)
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "game/framework/EventListenerDelegate.h"
#include "game/framework/NotifyEvent.h"
#include "game/framework/NotifySender.h"
#include "game/framework/NotifyType.h"
#include "game/framework/RefPool.h"

namespace game {

/// The message bus. A post calls every listener of its channel at once, in registration
/// order, before it returns. The listeners called are those registered when the post
/// began: one added during the dispatch waits for the next post, one removed during it is
/// still called if it comes later. A listener whose target (an engine object) was destroyed
/// is never called. A nested post is dispatched whole before the outer one goes on.
///
/// Events come from a pool of 100 and go back after dispatch, so posting allocates nothing
/// in steady state. A listener that throws stops the dispatch; the post then throws a
/// NotifyDispatchError that wraps the listener's exception.
class NotifacitionManager {
public:
    static constexpr int kEventPoolSize = 100;

    /// The bus, made on first use with its pool filled.
    static NotifacitionManager* getInstance();

    /// An event from the pool, with its reference count at 1.
    static NotifyEvent* AllocateEvent();
    /// Returns an event to the pool.
    static void FreeEvent(NotifyEvent* event);

    /// Dispatches an event from AllocateEvent, then lowers its count and returns it to the
    /// pool when the count reaches 0.
    static void Post(NotifyEvent* event);

    // Build an event with the given fields and dispatch it.
    static void Post(NotifyType type, const NotifySender& sender);
    static void Post(NotifyType type, std::string_view cmd);
    static void Post(NotifyType type, engine::Object* obj);
    static void Post(NotifyType type, std::string_view cmd, engine::Object* obj);
    static void Post(NotifyType type, const NotifySender& sender, std::string_view cmd);
    static void Post(NotifyType type, const NotifySender& sender, std::string_view cmd,
                     std::string_view paramsString);
    static void Post(NotifyType type, const NotifySender& sender, std::string_view cmd, int paramsInt);
    static void Post(NotifyType type, const NotifySender& sender, std::string_view cmd, float paramsFloat);
    static void Post(NotifyType type, const NotifySender& sender, std::string_view cmd, int paramsInt,
                     float paramsFloat);
    static void Post(NotifyType type, const NotifySender& sender, std::string_view cmd, int paramsInt,
                     float paramsFloat, engine::Object* obj);
    static void Post(NotifyType type, const NotifySender& sender, std::string_view cmd, int paramsInt,
                     float paramsFloat, std::string_view paramsString);

    /// Appends a listener to the channel; one registered twice is called twice.
    static void AddObserver(NotifyType type, const EventListenerDelegate& listener);
    /// Removes the channel's last registration of that listener (same target and method).
    static void RemoveObserver(NotifyType type, const EventListenerDelegate& listener);
    /// Removes every listener of every channel.
    void ClearObserver();

    /// The pool's state, "Ref Count:{0}  Queue Count:{1}".
    static std::string GetRefPool();
    RefPool<NotifyEvent>& eventPool() { return eventPool_; }

private:
    struct Entry {
        EventListenerDelegate listener;
        uint64_t removedAt = 0;  ///< Stamp of its removal; 0 while registered.
    };
    // A channel keeps removed entries while it is being dispatched, so that the dispatch
    // can still call them; they are swept once no dispatch of it runs.
    struct Channel {
        std::vector<Entry> entries;
        int live = 0;       ///< Entries not removed.
        int depth = 0;      ///< Dispatches of this channel in progress.
        bool swept = true;  ///< No removed entry waits to be erased.
    };

    NotifacitionManager();
    static NotifacitionManager& Bus() { return *getInstance(); }
    static NotifyEvent* Make(NotifyType type);
    void Dispatch(NotifyEvent& event);
    void Sweep(NotifyType type, Channel& channel);

    static inline std::unique_ptr<NotifacitionManager> instance_;

    RefPool<NotifyEvent> eventPool_{kEventPoolSize};
    std::unordered_map<NotifyType, Channel> notifications_;
    uint64_t stamp_ = 0;  ///< Counts removals; a dispatch calls entries removed after its start.
};

}  // namespace game
