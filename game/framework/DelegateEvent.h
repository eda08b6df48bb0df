// game/framework/DelegateEvent.h
#pragma once
#include <exception>
#include <string>
#include <vector>

#include "game/foundation/Delegate.h"
#include "game/framework/VxDebug.h"

namespace game {

/// A list of subscribers raised together, for the framework's rare signals (pause, focus,
/// quit). Raising calls the subscribers registered when it began, in order; one whose
/// target was destroyed is skipped, and one that throws is logged without keeping the
/// others from their turn (they save the game on pause).
template <class... Args>
class DelegateEvent {
public:
    using Handler = Delegate<void(Args...)>;

    /// Null handlers are ignored.
    void Add(const Handler& handler) {
        if (handler) handlers_.push_back(handler);
    }
    /// Removes the last registration of the handler.
    void Remove(const Handler& handler) {
        for (size_t i = handlers_.size(); i-- > 0;)
            if (handlers_[i] == handler) {
                handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    /// Removes every handler, one by one from the last.
    void RemoveAll() {
        while (!handlers_.empty()) Remove(handlers_.back());
    }

    int Count() const { return static_cast<int>(handlers_.size()); }

    void Raise(const char* what, Args... args) {
        if (handlers_.empty()) return;
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot) {
            if (h.IsOwnerGone()) continue;
            try {
                h(args...);
            } catch (const std::exception& e) {
                VxDebug::Error(std::string(what) + " handler failed: " + e.what());
            }
        }
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace game
