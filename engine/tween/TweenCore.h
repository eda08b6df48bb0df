// engine/tween/TweenCore.h
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPlugin.h"

namespace engine {

/// How a tween goes on after each loop.
enum class LoopType : uint8_t {
    Restart,      ///< Jumps back to the start.
    Yoyo,         ///< Runs backwards every other loop.
    Incremental,  ///< Each loop continues from the end of the last by the same change.
};

struct TweenCore;

/// One entry of a sequence's timeline: a nested tween, or a callback when `tween` is null.
struct SequenceItem {
    float at = 0;
    TweenCore* tween = nullptr;
    std::function<void()> callback;
};

/// A pooled tween record, owned by TweenManager and reached from handles through its slot
/// index and id. Internal to the tween module.
struct TweenCore {
    enum class State : uint8_t { Free, Active, Dead };

    // Identity.
    uint64_t id = 0;     ///< Changes with every use of the slot; handles compare it.
    uint32_t index = 0;  ///< The slot in the manager's pool.
    State state = State::Free;
    bool isSequence = false;
    TweenCore* parent = nullptr;  ///< The sequence it is nested in.

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1;  ///< -1: forever.
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float easeParam = kEaseDefault;
    float easePeriod = 0;
    bool useCurve = false;
    AnimationCurve curve;
    bool unscaled = false;
    bool relative = false;
    const void* target = nullptr;  ///< For killing or completing by target.
    Ref<Object> link;              ///< The tween dies with this object, when linked.
    bool linked = false;

    // Progress.
    bool playing = true;
    bool startedUp = false;
    bool startFired = false;
    bool complete = false;
    float elapsedDelay = 0;
    float fullPosition = 0;  ///< Time in all loops so far.
    int loop = 0;            ///< The loop the position is in (the last one once complete).
    int64_t createdFrame = 0;
    int depth = 0;  ///< Nesting of GotoFull calls: a callback may move its own tween.

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Sequences: the timeline in time order once started, and where it was last shown.
    std::vector<SequenceItem> items;
    float lastAppendAt = 0;
    float seqTime = -1;  ///< -1: at the start of a loop, nothing shown yet.
    int seqLoop = -1;

    // The value side, stored in place when small enough.
    static constexpr size_t kInlineSize = 192;
    alignas(std::max_align_t) std::byte storage[kInlineSize];
    TweenPlugin* plugin = nullptr;
    bool pluginInline = false;

    template <class P, class... Args>
    void MakePlugin(Args&&... args) {
        if constexpr (sizeof(P) <= kInlineSize && alignof(P) <= alignof(std::max_align_t)) {
            plugin = new (storage) P(std::forward<Args>(args)...);
            pluginInline = true;
        } else {
            plugin = new P(std::forward<Args>(args)...);
            pluginInline = false;
        }
    }
    void DestroyPlugin() {
        if (!plugin) return;
        if (pluginInline)
            plugin->~TweenPlugin();
        else
            delete plugin;
        plugin = nullptr;
    }

    /// Total length of all loops; infinite for endless loops.
    float FullDuration() const;
    bool IsAlive() const { return state == State::Active; }
};

}  // namespace engine
