/*
 * Builds a timeline by handing tweens, gaps and callbacks to the current TweenManager, which
 * places them. Each builder looks up the sequence's live record first, does nothing if there is
 * none, and returns the same handle for chaining. Append and Join differ only in the time they
 * pass: the present duration or lastAppendAt.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Only logs; the callers test the pointer again, so a dead child leaves the timeline unchanged and
// the chain goes on.
TweenCore* Nestable(TweenCore* child) {
    if (!child) Log::Error("Sequence: the tween to add is not active");
    return child;
}

}  // namespace

Sequence Sequence::Append(Tween tween) const {
    TweenCore* seq = core();
    // Nestable runs before seq is tested, so a dead child is logged even when the sequence is dead
    // too.
    if (TweenCore* child = Nestable(tween.core()); seq && child)
        TweenManager::Current()->Insert(*seq, seq->duration, *child);
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    TweenCore* seq = core();
    if (TweenCore* child = Nestable(tween.core()); seq && child)
        TweenManager::Current()->Insert(*seq, seq->lastAppendAt, *child);
    return *this;
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
    TweenCore* seq = core();
    if (TweenCore* child = Nestable(tween.core()); seq && child)
        TweenManager::Current()->Insert(*seq, seconds, *child);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenCore* seq = core()) TweenManager::Current()->AppendInterval(*seq, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenCore* seq = core()) TweenManager::Current()->PrependInterval(*seq, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenCore* seq = core())
        TweenManager::Current()->InsertCallback(*seq, seq->duration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
    if (TweenCore* seq = core()) TweenManager::Current()->InsertCallback(*seq, seconds, std::move(callback));
    return *this;
}

}  // namespace engine
