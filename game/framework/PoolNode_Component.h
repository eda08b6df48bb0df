// game/framework/PoolNode_Component.h
#pragma once
#include <typeinfo>

#include "engine/core/Ref.h"
#include "game/framework/PoolNode.h"

namespace game {

/// A pooled object that hands out one component of its template.
class PoolNode_Component : public PoolNode {
    GP_OBJECT(PoolNode_Component, PoolNode)

public:
    engine::Ref<engine::Component> script;

    /// `script` as T: null stays null; another type throws std::bad_cast.
    template <class T>
    T* GetRef() const {
        engine::Component* c = script.get();
        if (!c) return nullptr;
        return &dynamic_cast<T&>(*c);
    }
};

}  // namespace game
