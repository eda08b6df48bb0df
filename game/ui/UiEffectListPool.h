// game/ui/UiEffectListPool.h
#pragma once
#include <vector>

#include "engine/ui/VertexHelper.h"
#include "game/ui/UiEffectObjectPool.h"

namespace game {

/// Lists the mesh effects borrow for one rebuild; a released list comes back empty (its
/// capacity kept), so warm rebuilds allocate none.
template <class T>
struct UiEffectListPool {
    static std::vector<T>* Get() { return s_ListPool.Get(); }
    static void Release(std::vector<T>* list) { s_ListPool.Release(list); }
    static inline UiEffectObjectPool<std::vector<T>> s_ListPool{nullptr, [](std::vector<T>& l) { l.clear(); }};
};

/// A borrowed list, given back when the scope ends.
template <class T>
class UiEffectPooledList {
public:
    UiEffectPooledList() : list_(UiEffectListPool<T>::Get()) {}
    ~UiEffectPooledList() { UiEffectListPool<T>::Release(list_); }
    UiEffectPooledList(const UiEffectPooledList&) = delete;
    UiEffectPooledList& operator=(const UiEffectPooledList&) = delete;
    std::vector<T>& operator*() const { return *list_; }
    std::vector<T>* operator->() const { return list_; }

private:
    std::vector<T>* list_;
};

/// The mesh as a triangle stream in a borrowed list, handed to `rewrite` (which may change
/// it in place), then written back as the whole mesh.
template <class Rewrite>
void RewriteTriangleStream(engine::VertexHelper& vh, Rewrite&& rewrite) {
    UiEffectPooledList<engine::UIVertex> stream;
    vh.GetUIVertexStream(*stream);
    rewrite(*stream);
    vh.Clear();
    vh.AddUIVertexTriangleStream(*stream);
}

}  // namespace game
