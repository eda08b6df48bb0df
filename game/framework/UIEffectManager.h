// game/framework/UIEffectManager.h
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "game/framework/PoolGroup.h"
#include "game/framework/UIEffectNode.h"

namespace game {

/// The pool of flying UI effects on its own canvas: effects are preloaded by template path
/// and handed out with ShowEffect (null when every copy is in use: pools do not grow).
///
/// The framework main object finds or makes it among its children; it ticks its pool's life
/// timers in unscaled time.
class UIEffectManager : public engine::Component {
    GP_OBJECT(UIEffectManager, engine::Component)

public:
    static inline engine::Ref<UIEffectManager> I;
    engine::Ref<engine::Canvas> canvas;
    PoolGroup effectPool;
    int TypeCount = 0;
    std::function<void()> WaitCallback;

    /// Called once by the UI kit: the canvas, and the pool under it.
    void Init();
    /// Preloads `_count` copies of the effect template at the path.
    void CacheUIEffect(std::string_view _path, int _count);
    /// Runs the action once every requested path has arrived.
    void Wait(std::function<void()> _callback) { WaitCallback = std::move(_callback); }

    /// A free effect of the path as T, shown at `pos` when `_autoAnimate`; null when none is free
    /// or it is not a T.
    template <class T>
    T* ShowEffect(std::string_view _text, const engine::Vector3& pos, bool _autoAnimate = true) {
        auto* effect = dynamic_cast<T*>(effectPool.Get(_text));
        if (!effect) return nullptr;
        if (_autoAnimate) effect->ShowEffect(pos);
        return effect;
    }

    void Update() override;

private:
    void Callback();
};

}  // namespace game
