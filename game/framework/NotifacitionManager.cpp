/*
 * Delivers messages synchronously from pooled events to the listeners registered per channel. A
 * post fills an event, runs the channel's listeners and gives up its reference, which returns the
 * event to the pool unless a listener retained it. Listeners may post, register and unregister
 * while a dispatch runs, so removal marks entries with a rising stamp, and the erasing waits until
 * the channel's dispatch depth is back to 0. The bus takes no locks, so posts and registrations
 * must not overlap across threads.
 */
#include "game/framework/NotifacitionManager.h"

#include <algorithm>
#include <exception>

#include "game/framework/NotifyDispatchError.h"
#include "game/framework/VxDebug.h"

namespace game {

NotifacitionManager::NotifacitionManager() {
    eventPool_.Allocate();
}

NotifacitionManager* NotifacitionManager::getInstance() {
    // Uses new because the private constructor is out of reach of std::make_unique.
    if (!instance_) instance_.reset(new NotifacitionManager());
    return instance_.get();
}

NotifyEvent* NotifacitionManager::AllocateEvent() {
    NotifyEvent* event = Bus().eventPool_.Get();
    // This reference belongs to the poster; Post gives it up after the dispatch.
    event->Retain();
    return event;
}

void NotifacitionManager::FreeEvent(NotifyEvent* event) {
    Bus().eventPool_.Recycle(event);
}

void NotifacitionManager::Post(NotifyEvent* event) {
    if (!event) return;
    NotifacitionManager& bus = Bus();
    try {
        bus.Dispatch(*event);
    } catch (...) {
        // The event still goes back: the failure is the listener's, not the pool's.
        if (event->Release()) FreeEvent(event);
        throw;
    }
    // If a listener called Retain, the count goes from 2 to 1 here and the event stays out of the
    // pool until that listener releases and frees it.
    if (event->Release()) FreeEvent(event);
}

void NotifacitionManager::Dispatch(NotifyEvent& event) {
    auto found = notifications_.find(event.Type);
    if (found == notifications_.end()) return;
    // Copied because listeners receive the event as non-const and could change its Type, while the
    // sweep and the error text need the channel being dispatched.
    const NotifyType type = event.Type;
    Channel& channel = found->second;  // map nodes stay put while others are added

    // Entries appended during the dispatch lie past `count`; entries removed during it
    // carry a stamp above `startedAt`.
    const size_t count = channel.entries.size();
    const uint64_t startedAt = stamp_;
    ++channel.depth;
    // The destructor runs on a throw as well, so depth cannot stay raised and hold up sweeping. A
    // nested post on this channel takes depth from 1 to 2 and back to 1; only the outer return to
    // 0 sweeps.
    struct DepthGuard {
        NotifacitionManager& bus;
        NotifyType type;
        Channel& channel;
        ~DepthGuard() {
            if (--channel.depth == 0) bus.Sweep(type, channel);
        }
    } guard{*this, type, channel};

    for (size_t i = 0; i < count; ++i) {
        const Entry& entry = channel.entries[i];
        // Say the outer dispatch starts at stamp 0 and a listener removes B (stamp 1), then posts
        // on this channel again. The nested dispatch starts at 1 and skips B, since 1 <= 1; the
        // outer one still calls B, since 1 > 0.
        if (entry.removedAt != 0 && entry.removedAt <= startedAt) continue;
        if (entry.listener.IsOwnerGone()) continue;
        // A copy: the listener may register others and so move the list.
        const EventListenerDelegate listener = entry.listener;
        try {
            listener(event);
        } catch (const std::exception& e) {
            // A NotifyDispatchError leaving a nested post is a std::exception too, so each outer
            // dispatch it passes through wraps it again and the messages chain.
            std::throw_with_nested(
                NotifyDispatchError("Error dispatching event" + NotifyTypeName(type) + ": " + e.what()));
        } catch (...) {
            std::throw_with_nested(NotifyDispatchError("Error dispatching event" + NotifyTypeName(type) +
                                                       ": unknown exception"));
        }
    }
}

// Erases removed entries, and the channel itself once it has no listener left. Only
// called when no dispatch of the channel runs.
void NotifacitionManager::Sweep(NotifyType type, Channel& channel) {
    if (!channel.swept) {
        std::erase_if(channel.entries, [](const Entry& e) { return e.removedAt != 0; });
        channel.swept = true;
    }
    // This destroys the object that `channel` refers to, so callers must not touch the channel
    // after a sweep.
    if (channel.live == 0) notifications_.erase(type);
}

void NotifacitionManager::AddObserver(NotifyType type, const EventListenerDelegate& listener) {
    if (!listener) {
        VxDebug::Error("registerObserver: listener不能为空");
        return;
    }
    // Creates the channel on its first registration; the live count then keeps Sweep from erasing
    // it.
    Channel& channel = Bus().notifications_[type];
    channel.entries.push_back({listener, 0});
    ++channel.live;
}

void NotifacitionManager::RemoveObserver(NotifyType type, const EventListenerDelegate& listener) {
    if (!listener) {
        VxDebug::Error("removeObserver: listener不能为空");
        return;
    }
    NotifacitionManager& bus = Bus();
    auto found = bus.notifications_.find(type);
    if (found == bus.notifications_.end()) return;
    Channel& channel = found->second;
    // Searches from the back: with A, B, A registered, removing A takes the third entry and leaves
    // the first in its place.
    for (size_t i = channel.entries.size(); i-- > 0;) {
        Entry& entry = channel.entries[i];
        if (entry.removedAt != 0 || !(entry.listener == listener)) continue;
        // Incremented before use, so the first removal gets 1 and 0 keeps meaning registered.
        entry.removedAt = ++bus.stamp_;
        --channel.live;
        channel.swept = false;
        // The sweep can invalidate both `entry` and `channel`, hence the return straight after it.
        if (channel.depth == 0) bus.Sweep(type, channel);
        return;
    }
}

void NotifacitionManager::ClearObserver() {
    for (auto it = notifications_.begin(); it != notifications_.end();) {
        Channel& channel = it->second;
        if (channel.depth == 0) {
            it = notifications_.erase(it);
            continue;
        }
        // A channel in mid-dispatch cannot be erased under its running loop, so its entries are
        // only marked, and the last dispatch to end sweeps them.
        for (Entry& entry : channel.entries)
            if (entry.removedAt == 0) entry.removedAt = ++stamp_;
        channel.live = 0;
        channel.swept = false;
        ++it;
    }
}

std::string NotifacitionManager::GetRefPool() {
    return Bus().eventPool_.ToString();
}

NotifyEvent* NotifacitionManager::Make(NotifyType type) {
    // Fields that an overload does not set keep the defaults NotifyEvent declares and its Reset
    // restores.
    NotifyEvent* event = AllocateEvent();
    event->Type = type;
    return event;
}

void NotifacitionManager::Post(NotifyType type, const NotifySender& sender) {
    NotifyEvent* e = Make(type);
    e->Sender = sender;
    Post(e);
}

void NotifacitionManager::Post(NotifyType type, std::string_view cmd) {
    NotifyEvent* e = Make(type);
    // Assigning into the pooled string reuses its capacity; only a longer text than it has held
    // needs memory.
    e->Cmd.assign(cmd);
    Post(e);
}

void NotifacitionManager::Post(NotifyType type, engine::Object* obj) {
    NotifyEvent* e = Make(type);
    e->GameObj = obj;
    Post(e);
}

void NotifacitionManager::Post(NotifyType type, std::string_view cmd, engine::Object* obj) {
    NotifyEvent* e = Make(type);
    e->Cmd.assign(cmd);
    e->GameObj = obj;
    Post(e);
}

void NotifacitionManager::Post(NotifyType type, const NotifySender& sender, std::string_view cmd) {
    NotifyEvent* e = Make(type);
    e->Cmd.assign(cmd);
    e->Sender = sender;
    Post(e);
}

void NotifacitionManager::Post(NotifyType type, const NotifySender& sender, std::string_view cmd,
                               std::string_view paramsString) {
    NotifyEvent* e = Make(type);
    e->Cmd.assign(cmd);
    e->Sender = sender;
    e->ParamsString.assign(paramsString);
    Post(e);
}

void NotifacitionManager::Post(NotifyType type, const NotifySender& sender, std::string_view cmd,
                               int paramsInt) {
    NotifyEvent* e = Make(type);
    e->Cmd.assign(cmd);
    e->Sender = sender;
    e->ParamsInt = paramsInt;
    Post(e);
}

// The last argument's type picks the field: 2 goes to ParamsInt and 2.0f to ParamsFloat, while a
// plain double such as 2.0 is ambiguous between the two and does not compile.
void NotifacitionManager::Post(NotifyType type, const NotifySender& sender, std::string_view cmd,
                               float paramsFloat) {
    NotifyEvent* e = Make(type);
    e->Cmd.assign(cmd);
    e->Sender = sender;
    e->ParamsFloat = paramsFloat;
    Post(e);
}

void NotifacitionManager::Post(NotifyType type, const NotifySender& sender, std::string_view cmd,
                               int paramsInt, float paramsFloat) {
    NotifyEvent* e = Make(type);
    e->Cmd.assign(cmd);
    e->Sender = sender;
    e->ParamsInt = paramsInt;
    e->ParamsFloat = paramsFloat;
    Post(e);
}

void NotifacitionManager::Post(NotifyType type, const NotifySender& sender, std::string_view cmd,
                               int paramsInt, float paramsFloat, engine::Object* obj) {
    NotifyEvent* e = Make(type);
    e->Cmd.assign(cmd);
    e->Sender = sender;
    e->ParamsInt = paramsInt;
    e->ParamsFloat = paramsFloat;
    e->GameObj = obj;
    Post(e);
}

void NotifacitionManager::Post(NotifyType type, const NotifySender& sender, std::string_view cmd,
                               int paramsInt, float paramsFloat, std::string_view paramsString) {
    NotifyEvent* e = Make(type);
    e->Cmd.assign(cmd);
    e->Sender = sender;
    e->ParamsInt = paramsInt;
    e->ParamsFloat = paramsFloat;
    e->ParamsString.assign(paramsString);
    Post(e);
}

}  // namespace game
