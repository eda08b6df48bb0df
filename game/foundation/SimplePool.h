// game/foundation/SimplePool.h
#pragma once
#include <deque>
#include <span>
#include <stdexcept>

namespace game {

/// A first-in-first-out free list. It never creates, destroys or activates its objects; it
/// only hands them in and out, and does not track those that are out.
template <class T>
class SimplePool {
public:
    SimplePool& Init(std::span<const T> objects) {
        for (const T& o : objects) freeObject.push_back(o);
        return *this;
    }
    void Add(const T& object) { Recycle(object); }
    /// The oldest free object. Throws std::out_of_range on an empty pool: callers fill it first.
    T Get() {
        if (freeObject.empty()) throw std::out_of_range("SimplePool.Get on an empty pool");
        T o = freeObject.front();
        freeObject.pop_front();
        return o;
    }
    /// No check for duplicates: an object recycled twice comes out twice.
    void Recycle(const T& object) { freeObject.push_back(object); }
    int Left() const { return static_cast<int>(freeObject.size()); }
    void Clear() { freeObject.clear(); }

    std::deque<T> freeObject;
};

}  // namespace game
