// game/ui/UiEffectObjectPool.h
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/framework/VxDebug.h"

namespace game {

/// A pool of plain objects for the mesh effects. It owns every object it made; Get hands
/// out a free one (or a new one) and Release takes it back. Once warm, neither allocates.
template <class T>
class UiEffectObjectPool {
public:
    UiEffectObjectPool(std::function<void(T&)> actionOnGet, std::function<void(T&)> actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    int countAll() const { return static_cast<int>(all_.size()); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    T* Get() {
        T* object;
        if (m_Stack.empty()) {
            all_.push_back(std::make_unique<T>());
            object = all_.back().get();
        } else {
            object = m_Stack.back();
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*object);
        return object;
    }

    /// Takes an object back. The object that was released last is refused with an error:
    /// pushed twice, it would be handed to two users at once.
    void Release(T* object) {
        if (!object) return;
        if (!m_Stack.empty() && m_Stack.back() == object) {
            VxDebug::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*object);
        m_Stack.push_back(object);
    }

private:
    std::vector<T*> m_Stack;
    std::function<void(T&)> m_ActionOnGet;
    std::function<void(T&)> m_ActionOnRelease;
    std::vector<std::unique_ptr<T>> all_;
};

}  // namespace game
