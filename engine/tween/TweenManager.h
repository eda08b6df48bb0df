// engine/tween/TweenManager.h
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

/// Steps every playing tween once a frame, after every component's Update (scaled tweens by
/// Time::deltaTime, so a time scale of 0 holds them; unscaled ones by Time::unscaledDeltaTime).
/// A tween created during a frame takes its first step in the next frame.
///
/// Tweens live in pooled records. Killing one (directly, on completion, or because the object
/// it is linked to was destroyed) marks it dead at once, so its handles read as dead, but its
/// record is only reused after the frame's pass: a callback may kill or complete any tween,
/// itself included, and no list being walked ever reaches a reused or freed record.
/// Handles use Tween (Tween.h); this class is the engine side.
class TweenManager : public FrameSystem {
public:
    TweenManager();
    ~TweenManager() override;

    /// Before the task scheduler (100), so tasks awaiting a tween resume in its last frame.
    int Order() const override { return 0; }
    void OnUpdate() override;

    /// The manager of the current runtime, if one was created.
    static TweenManager* Current();

    /// A new active tween record with default settings.
    TweenCore& Acquire(float duration);
    /// The live record with that slot and id, or null.
    TweenCore* Find(uint32_t index, uint64_t id) const;

    void Kill(TweenCore& t, bool complete);
    void Complete(TweenCore& t);
    void Goto(TweenCore& t, float to, bool andPlay);
    void Rewind(TweenCore& t);
    void Restart(TweenCore& t);
    void From(TweenCore& t, bool relative);

    /// Sequence building; refused (with an error) once the sequence started or is nested.
    bool Insert(TweenCore& sequence, float at, TweenCore& child);
    bool InsertCallback(TweenCore& sequence, float at, std::function<void()> callback);
    bool AppendInterval(TweenCore& sequence, float interval);
    bool PrependInterval(TweenCore& sequence, float interval);

    /// Kills (or completes) every top-level tween with the target; returns how many.
    int KillByTarget(const void* target, bool complete);
    int CompleteByTarget(const void* target);
    int KillAll(bool complete);
    /// Live top-level tweens; for tests and benchmarks.
    size_t activeCount() const;

private:
    bool CanBuild(const TweenCore& sequence) const;
    void Advance(TweenCore& t, float dt);
    bool Startup(TweenCore& t);
    bool GotoFull(TweenCore& t, float full, bool fire);
    bool Render(TweenCore& t, int loop, float position, bool fire);
    bool RenderSequence(TweenCore& seq, float to, int loop, bool fire);
    bool DriveChild(TweenCore& seq, TweenCore& child, float local, bool fire);
    void RewindChildren(TweenCore& seq);
    void ResetCursor(TweenCore& t);
    void MarkDead(TweenCore& t);
    /// Calls the callback, logging what it throws; false when `t` died meanwhile.
    bool Fire(TweenCore& t, const std::function<void()>& callback);
    void Collect();
    void Compact();
    void Recycle(TweenCore& t);

    std::vector<std::unique_ptr<TweenCore>> pool_;  ///< Records never move.
    std::vector<uint32_t> active_;                  ///< Top-level candidates, in creation order.
    std::vector<uint32_t> free_;
    std::vector<uint32_t> dead_;  ///< Killed, waiting for the end of the pass.
    std::vector<uint32_t> recycling_;
    bool dirty_ = false;  ///< active_ holds dead or nested entries.
};

}  // namespace engine
