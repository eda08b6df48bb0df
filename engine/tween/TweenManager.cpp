/*
 * Steps tweens once a frame and moves them through their loops, writing values through a plugin
 * or, for a sequence, through its nested tweens. Time flows from the frame pass through the delay
 * and startup into one routine that turns a full-timeline position into a loop and a position,
 * then renders it. User callbacks run in the middle of this and may kill or move any tween, so
 * steps report whether the tween survived and callers stop at once on false. Killing only marks a
 * record; records are reset and reused after the pass, which keeps references and indices valid
 * while lists are walked.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

TweenManager* g_current = nullptr;
// Starts at 1 because id 0 marks a default handle or a recycled record, which Find rejects.
uint64_t g_nextId = 1;  // never reused, also across runtimes, so old handles stay dead

// A step that jumps over many loops at once renders only the last few loop ends.
constexpr int kMaxLoopEndsPerStep = 64;

// Climbs to the outermost sequence. A dead link found on a nested tween kills that whole sequence,
// not just the nested part.
TweenCore& Root(TweenCore& t) {
    TweenCore* r = &t;
    while (r->parent) r = r->parent;
    return *r;
}

// Call only from inside a catch block: it rethrows the current exception to read its message, and
// a bare throw with none in flight terminates the program.
void LogException(const char* what) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in tween ") + what + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in tween ") + what);
    }
}

}  // namespace

float TweenCore::FullDuration() const {
    // Zero length wins over endless looping, so a zero-length tween set to loop forever still
    // counts as finite and can be completed.
    if (duration <= 0) return 0;
    return loops < 0 ? std::numeric_limits<float>::infinity() : duration * static_cast<float>(loops);
}

TweenManager::TweenManager() {
    g_current = this;
    pool_.reserve(256);
    active_.reserve(256);
    free_.reserve(256);
    dead_.reserve(64);
    recycling_.reserve(64);
}

TweenManager::~TweenManager() {
    // Plugins stored inline were built with placement new and TweenCore has no destructor that
    // ends them, so they are destroyed by hand before the pool frees its records.
    for (auto& t : pool_) t->DestroyPlugin();
    // A newer manager may have taken over the global already; then it must stay.
    if (g_current == this) g_current = nullptr;
}

TweenManager* TweenManager::Current() {
    return g_current;
}

// Takes a free slot or grows the pool. The reference stays valid when the pool grows, because the
// pool holds pointers to the records.
TweenCore& TweenManager::Acquire(float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(pool_.size());
        pool_.push_back(std::make_unique<TweenCore>());
        pool_.back()->index = index;
    }
    TweenCore& t = *pool_[index];
    t.id = g_nextId++;
    t.state = TweenCore::State::Active;
    // A negative, NaN or infinite duration becomes 0, so later code can divide by any positive
    // duration.
    t.duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    t.createdFrame = Time::frameCount;
    active_.push_back(index);
    return t;
}

TweenCore* TweenManager::Find(uint32_t index, uint64_t id) const {
    if (id == 0 || index >= pool_.size()) return nullptr;
    TweenCore* t = pool_[index].get();
    // The id guards against a slot that was reused, the state against a record that is dead but
    // not yet recycled.
    return t->id == id && t->state == TweenCore::State::Active ? t : nullptr;
}

void TweenManager::OnUpdate() {
    const size_t n = active_.size();  // tweens made during the pass start next frame anyway
    const int64_t frame = Time::frameCount;
    // Walks by index because a callback may create tweens and make active_ reallocate. Nothing is
    // removed from it before Collect, so the first n entries stay in place.
    for (size_t i = 0; i < n; ++i) {
        TweenCore& t = *pool_[active_[i]];
        if (t.state != TweenCore::State::Active || t.parent || !t.playing || t.createdFrame == frame)
            continue;
        // The linked flag tells a tween whose object is gone from one that never had a link; both
        // have an empty link.
        if (t.linked && !t.link) {
            Kill(t, false);
            continue;
        }
        const float dt = t.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        // Also rejects NaN. While time stands still nothing is rendered and OnUpdate is not
        // called.
        if (!(dt > 0)) continue;
        try {
            Advance(t, dt);
        } catch (...) {
            LogException("step");
            // Exceptions from callbacks are caught in Fire, so this one came from elsewhere in the
            // step. The tween dies rather than throwing again each frame, and the pass goes on to
            // the others.
            Kill(t, false);
        }
    }
    Collect();
}

void TweenManager::Advance(TweenCore& t, float dt) {
    if (!t.startedUp) {
        if (t.elapsedDelay < t.delay) {
            t.elapsedDelay += dt;
            if (t.elapsedDelay < t.delay) return;
            // Time beyond the delay is played, not lost: with a delay of 0.5, 0.4 already waited
            // and a step of 0.2, the tween starts and moves by 0.1.
            dt = t.elapsedDelay - t.delay;
            t.elapsedDelay = t.delay;
        }
        if (!Startup(t)) return;
    }
    GotoFull(t, t.fullPosition + dt, true);
}

bool TweenManager::Startup(TweenCore& t) {
    t.startedUp = true;
    if (t.isSequence) {
        // Stable, so items at the same time keep the order in which they were added.
        std::stable_sort(t.items.begin(), t.items.end(),
                         [](const SequenceItem& a, const SequenceItem& b) { return a.at < b.at; });
    } else if (t.plugin) {
        if (t.linked && !t.link) {
            Kill(Root(t), false);
            return false;
        }
        t.plugin->Startup(t.relative);
    }
    if (t.startFired) return true;
    t.startFired = true;
    return Fire(t, t.onStart);
}

// Moves the tween to a time counted over all loops. With `fire` false it moves silently, as
// rewinding needs. Returns false when the tween died on the way, which includes a top-level tween
// that just completed, so the caller must not go on with it.
bool TweenManager::GotoFull(TweenCore& t, float full, bool fire) {
    // Restores the depth on every return path, also when rendering throws.
    struct Depth {
        int& d;
        explicit Depth(int& v) : d(++v) {}
        ~Depth() { --d; }
    } depth(t.depth);
    // A move made from the tween's own OnUpdate (Complete, Goto) does not call OnUpdate again,
    // which would recurse without end.
    const bool fireUpdate = fire && t.depth == 1;
    const float d = t.duration;
    const int loops = d > 0 ? t.loops : 1;
    // Written as a negated test so that NaN ends up at 0 as well as negative times.
    if (!(full > 0)) full = 0;
    // A zero-length tween has no position to compare, so any time above 0 completes it.
    const bool completes = loops >= 0 && (d > 0 ? full >= d * static_cast<float>(loops) : full > 0);
    int loop = 0;
    float pos = 0;
    if (completes) {
        // The end belongs to the last loop at full length, not to the start of one more. With
        // duration 2 and 3 loops, a time of 7 gives loop 2, position 2 and a full time of 6.
        loop = loops - 1;
        pos = d;
        full = d * static_cast<float>(loops);
    } else if (d > 0) {
        loop = static_cast<int>(std::floor(full / d));
        pos = std::max(0.0f, full - static_cast<float>(loop) * d);
    }
    // Only forward moves pass loop ends. With duration 2, going from 1 to 5 shows the ends of
    // loops 0 and 1 at times 2 and 4, each with its OnStepComplete, then loop 2 at position 1.
    if (fire && full >= t.fullPosition) {
        // Each loop passed by this step shows its end before the next one begins.
        for (int k = std::max(t.loop, loop - kMaxLoopEndsPerStep); k < loop; ++k) {
            t.fullPosition = d * static_cast<float>(k + 1);  // what Elapsed reads meanwhile
            if (!Render(t, k, d, fire)) return false;
            t.loop = k + 1;
            if (!Fire(t, t.onStepComplete)) return false;
        }
    }
    t.loop = loop;
    t.fullPosition = full;
    if (!Render(t, loop, pos, fire)) return false;
    if (fireUpdate && !Fire(t, t.onUpdate)) return false;
    if (!completes) {
        t.complete = false;
        return true;
    }
    // Already at its end before this move, so the end callbacks are not called again.
    if (t.complete) return true;
    t.complete = true;
    if (fire && (!Fire(t, t.onStepComplete) || !Fire(t, t.onComplete))) return false;
    // A nested tween stays alive when complete, since its sequence may run it backwards or loop it
    // again.
    if (!t.parent && t.complete) {  // not when OnComplete restarted it
        Kill(t, false);
        return false;
    }
    return true;
}

bool TweenManager::Render(TweenCore& t, int loop, float pos, bool fire) {
    const uint64_t id = t.id;
    if (t.linked && !t.link) {
        Kill(Root(t), false);  // never touch what the tween writes to
        return false;
    }
    // A zero-length tween has only its end to show, and this avoids dividing by zero.
    float lt = t.duration > 0 ? pos / t.duration : 1.0f;
    // Mirrors time before easing, so the way back retraces the way out. In loop 1, a quarter of
    // the way through reads as 0.75.
    if (t.loopType == LoopType::Yoyo && (loop & 1)) lt = 1.0f - lt;
    const float e = t.useCurve ? t.curve.Evaluate(lt) : EvaluateEase(t.ease, lt, t.easeParam, t.easePeriod);
    // A sequence's own ease bends its timeline: the eased value becomes the time its items are
    // shown at, so an ease that overshoots can move that time backwards within a loop.
    if (t.isSequence) return RenderSequence(t, e * t.duration, loop, fire);
    if (t.plugin) t.plugin->Apply(lt, e, t.loopType == LoopType::Incremental ? loop : 0);
    // Applying the value may run outside code, so check that the tween is still the same live one.
    return t.state == TweenCore::State::Active && t.id == id;
}

// Shows the timeline at `to`, driving what lies between there and the time last shown. Forward
// runs earliest first, backward latest first. Returns false if the sequence died.
bool TweenManager::RenderSequence(TweenCore& seq, float to, int loop, bool fire) {
    const uint64_t id = seq.id;
    if (loop != seq.seqLoop) {
        // A new restarting loop begins from a rewound timeline; a yoyo loop turns around.
        if (seq.seqLoop >= 0 && seq.loopType != LoopType::Yoyo) {
            RewindChildren(seq);
            if (seq.state != TweenCore::State::Active || seq.id != id) return false;
            // Below zero, so that items placed at exactly 0 count as newly reached in the next
            // loop.
            seq.seqTime = -1;
        }
        seq.seqLoop = loop;
    }
    const float from = seq.seqTime;
    // The items do not change once the sequence started, so indexing them is safe here.
    if (to >= from) {
        for (size_t i = 0; i < seq.items.size(); ++i) {
            SequenceItem& item = seq.items[i];
            if (!item.tween) {
                // The range excludes `from` and includes `to`, so a callback on the border of two
                // steps runs once. Callbacks are called only when time moves forward.
                if (fire && item.at > from && item.at <= to && !Fire(seq, item.callback)) return false;
                continue;
            }
            const float length = item.tween->FullDuration();
            const float end = item.at + length;
            // Skips items not reached yet or finished earlier. With A over 0 to 1 and B over 1 to
            // 3, a step from 0.5 to 1.5 puts A at its end, 1, and B at 0.5.
            if (item.at > to || end <= from) continue;
            // A zero-length tween is passed (and completed) as soon as the timeline reaches it.
            const float local = length > 0 ? std::min(to, end) - item.at : 1.0f;
            if (!DriveChild(seq, *item.tween, local, fire)) return false;
        }
    } else {
        for (size_t i = seq.items.size(); i-- > 0;) {
            SequenceItem& item = seq.items[i];
            if (!item.tween || !item.tween->startedUp) continue;
            const float end = item.at + item.tween->FullDuration();
            if (item.at >= from || end <= to) continue;
            // A tween that begins after `to` is taken back to its start. With A over 0 to 1 and B
            // over 1 to 3, going from 2.5 back to 0.5 puts B at 0, then A at 0.5.
            if (!DriveChild(seq, *item.tween, std::max(0.0f, to - item.at), fire)) return false;
        }
    }
    seq.seqTime = to;
    return true;
}

bool TweenManager::DriveChild(TweenCore& seq, TweenCore& child, float local, bool fire) {
    const uint64_t id = seq.id;
    // A nested tween starts up only when the timeline first reaches it, after the earlier items
    // were driven.
    if (!child.startedUp && !Startup(child)) return false;
    if (seq.state != TweenCore::State::Active || seq.id != id) return false;
    GotoFull(child, local, fire);
    // The answer is about the sequence, not the child: one that ended its move does not stop the
    // others.
    return seq.state == TweenCore::State::Active && seq.id == id;
}

void TweenManager::RewindChildren(TweenCore& seq) {
    // Latest first, so the earliest tween of a shared property writes last.
    for (size_t i = seq.items.size(); i-- > 0;) {
        TweenCore* child = seq.items[i].tween;
        // A child that never started has written nothing, so there is nothing to undo.
        if (!child || !child->startedUp) continue;
        if (!GotoFull(*child, 0, false)) return;
        ResetCursor(*child);
    }
}

void TweenManager::ResetCursor(TweenCore& t) {
    t.complete = false;
    t.loop = 0;
    t.fullPosition = 0;
    if (t.isSequence) {
        // Moving a nested sequence to 0 leaves its time at 0; without this its callbacks at 0
        // would not run in the next loop.
        t.seqTime = -1;
        t.seqLoop = -1;
    }
}

bool TweenManager::Fire(TweenCore& t, const std::function<void()>& callback) {
    if (!callback) return t.state == TweenCore::State::Active;
    const uint64_t id = t.id;
    try {
        callback();
    } catch (...) {
        LogException("callback");
    }
    // The callback may have killed its own tween, so both state and id are checked again.
    return t.state == TweenCore::State::Active && t.id == id;
}

void TweenManager::Kill(TweenCore& t, bool complete) {
    if (t.state != TweenCore::State::Active) return;
    if (complete && std::isfinite(t.FullDuration())) {
        const uint64_t id = t.id;
        Complete(t);  // ends with a kill of its own
        // Complete does nothing to a nested tween, and OnComplete may have restarted this one. If
        // it is still alive here, it is killed plainly.
        if (t.state != TweenCore::State::Active || t.id != id) return;
    }
    // Marked before OnKill runs, so the callback already sees dead handles and killing again from
    // it does nothing.
    MarkDead(t);
    Fire(t, t.onKill);
}

void TweenManager::MarkDead(TweenCore& t) {
    t.state = TweenCore::State::Dead;
    t.playing = false;
    dead_.push_back(t.index);
    dirty_ = true;
    for (auto& item : t.items)
        if (item.tween && item.tween->state == TweenCore::State::Active) MarkDead(*item.tween);
}

void TweenManager::Complete(TweenCore& t) {
    if (t.state != TweenCore::State::Active || t.parent) return;
    if (t.duration > 0 && t.loops < 0) return;  // an endless tween has no end to go to
    const uint64_t id = t.id;
    if (!t.startedUp) {
        // Skips what is left of the delay.
        t.elapsedDelay = t.delay;
        if (!Startup(t) || t.id != id) return;
    }
    // For zero length the full duration is 0, which would not count as reaching the end; any
    // positive time does.
    GotoFull(t, t.duration > 0 ? t.FullDuration() : 1.0f, true);
}

void TweenManager::Goto(TweenCore& t, float to, bool andPlay) {
    if (t.state != TweenCore::State::Active || t.parent) return;
    const uint64_t id = t.id;
    if (!t.startedUp) {
        t.elapsedDelay = t.delay;
        if (!Startup(t) || t.id != id) return;
    }
    if (GotoFull(t, to, true)) t.playing = andPlay;
}

void TweenManager::Rewind(TweenCore& t) {
    if (t.state != TweenCore::State::Active || t.parent) return;
    // A tween that never started has written no values to take back. The move is silent, but can
    // still find a dead link and kill the tween.
    if (t.startedUp && !GotoFull(t, 0, false)) return;
    ResetCursor(t);
    t.elapsedDelay = 0;
    t.playing = false;
}

void TweenManager::Restart(TweenCore& t) {
    const uint64_t id = t.id;
    Rewind(t);
    if (t.state == TweenCore::State::Active && t.id == id) t.playing = true;
}

void TweenManager::From(TweenCore& t, bool relative) {
    if (t.state != TweenCore::State::Active || t.startedUp || !t.plugin) return;
    // The plugin must not touch a target whose linked object is gone.
    if (t.linked && !t.link) return;
    t.plugin->From(relative);
}

bool TweenManager::CanBuild(const TweenCore& seq) const {
    if (seq.state != TweenCore::State::Active || !seq.isSequence) return false;
    // Items are sorted at startup and walked by index afterwards, and an outer sequence has
    // already taken this one's length into its own, so later changes would break both.
    if (seq.startedUp || seq.parent) {
        Log::Error("Sequence: cannot change a sequence that started or is nested");
        return false;
    }
    return true;
}

bool TweenManager::Insert(TweenCore& seq, float at, TweenCore& child) {
    if (!CanBuild(seq)) return false;
    if (&child == &seq || child.state != TweenCore::State::Active || child.parent || child.startedUp) {
        Log::Error("Sequence: only a live tween that has not started and is not nested can be added");
        return false;
    }
    if (child.loops < 0) {
        Log::Warning("Sequence: a nested tween cannot loop forever; it plays once");
        child.loops = 1;
    }
    at = std::isfinite(at) && at > 0 ? at : 0;
    // The delay becomes part of the start time, because nested tweens are driven by position and
    // never wait in Advance. Inserted at 1 with delay 0.5 and duration 2, the child starts at 1.5
    // and the sequence lasts at least 3.5.
    const float start = at + child.delay;
    child.delay = 0;
    child.parent = &seq;
    child.playing = true;
    seq.items.push_back({start, &child, {}});
    seq.lastAppendAt = at;
    seq.duration = std::max(seq.duration, start + child.FullDuration());
    // The child still has its entry in active_; Compact drops it, and until then the parent checks
    // skip it.
    dirty_ = true;
    return true;
}

bool TweenManager::InsertCallback(TweenCore& seq, float at, std::function<void()> callback) {
    if (!CanBuild(seq)) return false;
    at = std::isfinite(at) && at > 0 ? at : 0;
    seq.items.push_back({at, nullptr, std::move(callback)});
    seq.lastAppendAt = at;
    seq.duration = std::max(seq.duration, at);
    return true;
}

bool TweenManager::AppendInterval(TweenCore& seq, float interval) {
    if (!CanBuild(seq)) return false;
    // Remembers the end before it grows: a length of 3 and an interval of 1 give 3 here and a
    // duration of 4. An invalid interval adds no time but still counts as success.
    seq.lastAppendAt = seq.duration;
    if (std::isfinite(interval) && interval > 0) seq.duration += interval;
    return true;
}

bool TweenManager::PrependInterval(TweenCore& seq, float interval) {
    if (!CanBuild(seq)) return false;
    if (!(std::isfinite(interval) && interval > 0)) return true;
    // Everything moves by the same amount, so the gaps between items stay as they were.
    for (auto& item : seq.items) item.at += interval;
    seq.lastAppendAt += interval;
    seq.duration += interval;
    return true;
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    int count = 0;
    // Reads the size on each round, so matching tweens created by callbacks on the way are handled
    // too.
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore& t = *pool_[active_[i]];
        if (t.state != TweenCore::State::Active || t.parent || t.target != target) continue;
        Kill(t, complete);
        ++count;
    }
    return count;
}

int TweenManager::CompleteByTarget(const void* target) {
    int count = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore& t = *pool_[active_[i]];
        if (t.state != TweenCore::State::Active || t.parent || t.target != target) continue;
        const uint64_t id = t.id;
        Complete(t);
        // Counts only tweens that really ended: endless ones, and those restarted by their own
        // OnComplete, are left out.
        if (t.state != TweenCore::State::Active || t.id != id) ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        TweenCore& t = *pool_[active_[i]];
        if (t.state != TweenCore::State::Active || t.parent) continue;
        Kill(t, complete);
        ++count;
    }
    return count;
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    // Checks each entry, because active_ may hold dead or nested ones until the next Compact.
    for (uint32_t i : active_)
        if (pool_[i]->state == TweenCore::State::Active && !pool_[i]->parent) ++n;
    return n;
}

void TweenManager::Collect() {
    // Compact before every round of recycling, so active_ never names a reused record.
    // Recycling destroys callbacks, whose captures may kill more: go on until none are left.
    while (dirty_ || !dead_.empty()) {
        Compact();
        // Kills made while recycling land in the now empty dead_ and wait for the next round, so
        // the list being walked does not change.
        recycling_.swap(dead_);
        for (size_t i = 0; i < recycling_.size(); ++i) Recycle(*pool_[recycling_[i]]);
        recycling_.clear();
    }
}

void TweenManager::Compact() {
    dirty_ = false;
    auto keep = [this](uint32_t i) {
        const TweenCore& t = *pool_[i];
        return t.state == TweenCore::State::Active && !t.parent;
    };
    // Keeps the remaining entries in creation order, which is the order they are stepped in.
    active_.erase(std::remove_if(active_.begin(), active_.end(), [&](uint32_t i) { return !keep(i); }),
                  active_.end());
}

void TweenManager::Recycle(TweenCore& t) {
    if (t.state != TweenCore::State::Dead) return;
    t.DestroyPlugin();
    TweenCore fresh;  // the defaults, without giving up the buffers' capacity
    // From here on no handle can match this record, even before the slot is used again.
    t.id = 0;
    t.isSequence = false;
    t.parent = nullptr;
    t.duration = fresh.duration;
    t.delay = fresh.delay;
    t.loops = fresh.loops;
    t.loopType = fresh.loopType;
    t.ease = fresh.ease;
    t.easeParam = fresh.easeParam;
    t.easePeriod = fresh.easePeriod;
    t.useCurve = false;
    t.curve = AnimationCurve();
    t.unscaled = t.relative = false;
    t.target = nullptr;
    t.link.reset();
    t.linked = false;
    t.playing = true;
    t.startedUp = t.startFired = t.complete = false;
    t.elapsedDelay = t.fullPosition = 0;
    t.loop = 0;
    t.depth = 0;
    // Destroying the captures can run outside code that creates or kills tweens. The slot is not
    // in free_ yet, so it cannot be handed out half reset.
    t.onStart = t.onUpdate = t.onStepComplete = t.onComplete = t.onKill = nullptr;
    t.items.clear();
    t.lastAppendAt = 0;
    t.seqTime = -1;
    t.seqLoop = -1;
    t.state = TweenCore::State::Free;
    // Last, once every field a new tween relies on is back to its default; Acquire sets the id and
    // creation frame.
    free_.push_back(t.index);
}

}  // namespace engine
