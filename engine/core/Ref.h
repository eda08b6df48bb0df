// engine/core/Ref.h
#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace engine {

/// A weak handle to a scene object: it reads as null once the object is destroyed,
/// so callers can keep it across frames and test it before use.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {  ///< Watches the object's lifetime.
        if (object) life_ = static_cast<const Object*>(object)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    /// Null once the object was destroyed.
    T* get() const { return object_ && !life_.expired() ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { *this = Ref(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::weak_ptr<const Object::Life> life_;
    T* object_ = nullptr;
};

}  // namespace engine
