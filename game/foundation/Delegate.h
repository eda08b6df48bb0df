// game/foundation/Delegate.h
#pragma once
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace game {

template <class Signature>
class Delegate;

/// A callable with an identity: a free function, or a method bound to its target. Two
/// delegates are equal when they call the same method on the same target, which is what
/// removing a listener needs. A method of an engine object remembers its target's life,
/// so a delegate whose target was destroyed reports it (IsOwnerGone) instead of calling
/// into freed memory. Copying one never allocates.
template <class... Args>
class Delegate<void(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    /// A free function (or a captureless lambda converted to one).
    Delegate(void (*function)(Args...)) {
        if (!function) return;
        static_assert(sizeof(function) <= sizeof(Storage));
        std::memcpy(storage_, &function, sizeof(function));
        thunk_ = &CallFunction;
    }

    /// A method of `target`.
    template <class T>
    Delegate(T* target, void (T::*method)(Args...)) {
        if (!target || !method) return;
        static_assert(sizeof(method) <= sizeof(Storage), "method pointer too large");
        std::memcpy(storage_, &method, sizeof(method));
        target_ = target;
        thunk_ = &CallMethod<T>;
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            life_ = static_cast<const engine::Object*>(target)->LifeToken();
            guarded_ = true;
        }
    }

    /// False for the null delegate.
    explicit operator bool() const { return thunk_ != nullptr; }
    /// True when the delegate's target was an engine object that has been destroyed.
    bool IsOwnerGone() const { return guarded_ && life_.expired(); }
    /// The bound object (null for a free function).
    void* target() const { return target_; }

    void operator()(Args... args) const { thunk_(target_, storage_, std::forward<Args>(args)...); }

    bool operator==(const Delegate& other) const {
        return thunk_ == other.thunk_ && target_ == other.target_ &&
               std::memcmp(storage_, other.storage_, sizeof(Storage)) == 0;
    }

private:
    // Room for a member-function pointer (two words on the platforms we build for).
    using Storage = unsigned char[2 * sizeof(void*)];
    using Thunk = void (*)(void*, const Storage&, Args...);

    static void CallFunction(void*, const Storage& storage, Args... args) {
        void (*function)(Args...);
        std::memcpy(&function, storage, sizeof(function));
        function(std::forward<Args>(args)...);
    }

    template <class T>
    static void CallMethod(void* target, const Storage& storage, Args... args) {
        void (T::*method)(Args...);
        std::memcpy(&method, storage, sizeof(method));
        (static_cast<T*>(target)->*method)(std::forward<Args>(args)...);
    }

    alignas(void*) Storage storage_ = {};
    void* target_ = nullptr;
    Thunk thunk_ = nullptr;
    std::weak_ptr<const engine::Object::Life> life_;
    bool guarded_ = false;
};

}  // namespace game
