// engine/animation/Notification.h
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

/// A list of handlers to tell about one kind of happening. Handlers are removed by the id Add gave;
/// a handler may add or remove handlers (itself included) while being told: those added wait for
/// the next time, those removed are not called.
template <class... Args>
class Notification {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    /// Removing an unknown id does nothing.
    void Remove(int id) {
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
            if (it->first == id) {
                handlers_.erase(it);
                return;
            }
    }
    void Invoke(Args... args) {
        const int last = lastId_;
        // Walk by id: the list may change under the call.
        for (int id = 0; (id = NextId(id, last)) > 0;) {
            Handler copy = Find(id);
            if (copy) copy(args...);
        }
    }
    int count() const { return static_cast<int>(handlers_.size()); }

private:
    /// The smallest id above `after` and at most `last`, or 0.
    int NextId(int after, int last) const {
        int best = 0;
        for (const auto& [id, h] : handlers_)
            if (id > after && id <= last && (best == 0 || id < best)) best = id;
        return best;
    }
    Handler Find(int id) const {
        for (const auto& [i, h] : handlers_)
            if (i == id) return h;
        return {};
    }
    std::vector<std::pair<int, Handler>> handlers_;
    int lastId_ = 0;
};

}  // namespace engine
