// game/framework/RefPool.h
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/format/Format.h"
#include "game/framework/IRef.h"

namespace game {

/// A bounded pool of plain objects. The pool owns its free objects; Get hands one over to
/// the caller, who gives it back with Recycle. The bound counts free plus in-use objects:
/// Get never fails (it makes a new object when none is free), but no more than MaxCount
/// objects are ever kept or counted, so a burst beyond the bound is freed as it comes back.
template <class T>
class RefPool {
    static_assert(std::is_base_of_v<IRef, T>, "pooled types implement IRef");

public:
    explicit RefPool(int maxCount)
        : MaxCount_(maxCount), queue_(static_cast<size_t>(maxCount > 0 ? maxCount : 0)) {}

    /// Fills the free queue up to the bound.
    RefPool& Allocate() {
        for (int i = 0; i < MaxCount_; ++i) Add(std::make_unique<T>());
        return *this;
    }

    /// A free object, or a new one when the queue is empty; the caller owns it until Recycle.
    T* Get() {
        if (count_ > 0) {
            ++RefUseCount_;
            return Dequeue().release();
        }
        auto made = std::make_unique<T>();
        if (count_ + RefUseCount_ < MaxCount_) ++RefUseCount_;
        return made.release();
    }

    /// Keeps the object as free when there is room; otherwise frees it.
    void Add(std::unique_ptr<T> ref) {
        if (ref && count_ + RefUseCount_ < MaxCount_) Enqueue(std::move(ref));
    }

    /// Takes back an object from Get: resets it, and queues it or, when the pool is full,
    /// destroys it.
    void Recycle(T* raw) {
        if (!raw) return;
        std::unique_ptr<T> ref(raw);
        ref->Reset();
        if (RefUseCount_ > 0) --RefUseCount_;
        if (count_ + RefUseCount_ >= MaxCount_) {
            ref->Destroy();
            return;
        }
        Enqueue(std::move(ref));
    }

    /// Objects handed out and counted as in use.
    int RefUseCount() const { return RefUseCount_; }
    int MaxCount() const { return MaxCount_; }
    /// Length of the free queue.
    int GetRefCount() const { return count_; }

    /// "Ref Count:{0}  Queue Count:{1}": objects in use, then free objects.
    std::string ToString() const {
        return engine::Format("Ref Count:{0}  Queue Count:{1}", RefUseCount_, count_);
    }

private:
    // The free queue is a ring over a fixed array: first in, first out, and no allocation
    // once the pool is made (it never holds more than MaxCount objects).
    void Enqueue(std::unique_ptr<T> ref) {
        queue_[(head_ + static_cast<size_t>(count_)) % queue_.size()] = std::move(ref);
        ++count_;
    }
    std::unique_ptr<T> Dequeue() {
        std::unique_ptr<T> ref = std::move(queue_[head_]);
        head_ = (head_ + 1) % queue_.size();
        --count_;
        return ref;
    }

    int RefUseCount_ = 0;
    int MaxCount_;
    std::vector<std::unique_ptr<T>> queue_;
    size_t head_ = 0;
    int count_ = 0;
};

}  // namespace game
