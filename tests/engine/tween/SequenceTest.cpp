/*
 * Drives sequences frame by frame and compares what ran, in which order and when. Tweens,
 * intervals, callbacks and inner sequences are placed on one timeline; Note adds an entry with the
 * sequence's elapsed time to log, and Named builds a tween that notes its start and end while
 * moving its own slot in values from 0 to 1. A call to Frame or Frames without a step moves time
 * on by 0.1 s.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"

namespace engine::test {
namespace {

class SequenceTest : public TweenTest {
protected:
    /// Notes "<what>@<sequence time>" (the sequence's elapsed time when it happened).
    std::function<void()> Note(std::string what) {
        // Reads the time when the callback fires, through the fixture, so the sequence under test
        // has to be stored in seq.
        return [this, what] { log.push_back(what + "@" + Stamp()); };
    }
    std::string Stamp() const {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.2f", seq.Elapsed());
        return buf;
    }
    Tween Named(const std::string& name, float duration) {
        // std::map never moves its nodes, so this pointer stays valid while later names are added;
        // a new slot starts at 0.
        float* slot = &values[name];
        return Tweens::To([slot] { return *slot; }, [slot](float v) { *slot = v; }, 1.0f, duration)
            .OnStart(Note(name + ".start"))
            .OnComplete(Note(name + ".end"));
    }

    Sequence seq;
    std::vector<std::string> log;
    std::map<std::string, float> values;
};

TEST_F(SequenceTest, TimelineOfAppendJoinInsertIntervalsAndCallbacks) {
    seq = Tweens::Sequence();
    seq.Append(Named("a", 1.0f))           // 0.00 .. 1.00
        .Join(Named("b", 0.5f))            // 0.00 .. 0.50
        .AppendInterval(0.5f)              // 1.00 .. 1.50
        .AppendCallback(Note("cb"))        // 1.50
        .Append(Named("c", 0.5f))          // 1.50 .. 2.00
        .Insert(0.25f, Named("d", 0.25f))  // 0.25 .. 0.50
        .InsertCallback(0.0f, Note("cb0"))
        .PrependInterval(0.25f);  // everything 0.25 later
    seq.OnComplete(Note("seq.end"));
    EXPECT_FLOAT_EQ(seq.Duration(), 2.25f);
    // Twelve steps make 3 s, past the 2.25 s end. 0.25 is exact in binary, so no rounding can push
    // an item to a neighbouring frame.
    Frames(12, 0.25f);
    // Items at the same time go in the order they were added.
    const std::vector<std::string> expected = {
        "a.start@0.25", "b.start@0.25", "cb0@0.25",     "d.start@0.50", "b.end@0.75",   "d.end@0.75",
        "a.end@1.25",   "cb@1.75",      "c.start@1.75", "c.end@2.25",   "seq.end@2.25",
    };
    EXPECT_EQ(log, expected);
    for (const auto& [name, v] : values) EXPECT_EQ(v, 1.0f) << name;
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, TweensOfOnePropertyFollowEachOther) {
    seq = Tweens::Sequence();
    seq.Append(Float(1.0f, 1.0f)).Append(Float(3.0f, 1.0f));  // the second starts from the first's end
    Frames(5);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // At 1.5 s the second tween is halfway from 1 to 3.
    Frames(10);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frames(6);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(SequenceTest, LoopsRestartAndYoyoTheWholeTimeline) {
    struct Case {
        LoopType type;
        float atStartOfLoop2, end;  // 0.1 s into the second loop, and at the end
    };
    // One loop lasts 2 s. At 2.1 s Restart is again at 0.1, while Yoyo plays backwards from 3 at 2
    // per second and has reached 2.8.
    for (const Case& c : {Case{LoopType::Restart, 0.1f, 3.0f}, Case{LoopType::Yoyo, 2.8f, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        value = 0;
        int cbs = 0;
        seq = Tweens::Sequence();
        seq.Append(Float(1.0f, 1.0f))
            .Append(Float(3.0f, 1.0f))
            .AppendCallback([&] { ++cbs; })
            .SetLoops(2, c.type);
        Frames(21);
        EXPECT_NEAR(value, c.atStartOfLoop2, 1e-4f);
        Frames(20);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(cbs, c.type == LoopType::Restart ? 2 : 1) << "callbacks fire going forward";
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(SequenceTest, NestedTweensAreDrivenOnlyByTheSequence) {
    seq = Tweens::Sequence();
    Tween child = Float(1.0f, 1.0f).SetDelay(0.5f);  // the delay moves it on the timeline
    seq.Append(child);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);
    child.Kill();
    child.Complete();
    EXPECT_TRUE(child.IsActive()) << "a nested tween's own controls are ignored";
    // 1 s of the timeline is 0.5 s of delay and half of the child, so value is 0.5; the Kill and
    // Complete above changed nothing.
    Frames(10);
    EXPECT_FLOAT_EQ(value, 0.5f);
    seq.Kill();
    EXPECT_FALSE(child.IsActive()) << "killing the sequence kills what it holds";
}

TEST_F(SequenceTest, SequencesNest) {
    seq = Tweens::Sequence();
    Sequence inner = Tweens::Sequence();
    inner.AppendCallback(Note("inner.cb0")).Append(Named("a", 0.5f)).AppendCallback(Note("inner.cb1"));
    // One loop is 0.25 + 0.5 + 0.25 = 1 s, and Duration counts both loops. The inner sequence
    // begins at 0.25, so its callbacks fall at 0.25 and 0.75.
    seq.AppendInterval(0.25f).Append(inner).Append(Named("b", 0.25f)).SetLoops(2);
    EXPECT_FLOAT_EQ(seq.Duration(), 2.0f);
    Frames(8, 0.25f);
    const std::vector<std::string> loop = {"inner.cb0@0.25", "a.start@0.25", "a.end@0.75",
                                           "inner.cb1@0.75", "b.start@0.75", "b.end@1.00"};
    const std::vector<std::string> expected = {loop[0],          loop[1],     loop[2],          loop[3],
                                               loop[4],          loop[5],     "inner.cb0@1.25", "a.end@1.75",
                                               "inner.cb1@1.75", "b.end@2.00"};
    EXPECT_EQ(log, expected) << "OnStart once; callbacks and ends every loop";
    EXPECT_EQ(values["a"], 1.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, CompleteRunsTheRestOfTheTimeline) {
    seq = Tweens::Sequence();
    seq.Append(Named("a", 1.0f)).AppendCallback(Note("cb")).Append(Named("b", 1.0f));
    Frame();
    // Runs what is left in timeline order, but the elapsed time is already at the end, so each
    // later entry is stamped 2.00 although a ends at 1 s.
    seq.Complete();
    EXPECT_EQ(values["a"], 1.0f);
    EXPECT_EQ(values["b"], 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start@0.10", "a.end@2.00", "cb@2.00", "b.start@2.00",
                                             "b.end@2.00"}));
}

TEST_F(SequenceTest, CannotChangeAStartedSequence) {
    CapturingLogSink sink;
    seq = Tweens::Sequence();
    seq.Append(Float(1.0f, 1.0f));
    Frame();
    Tween late = Float(5.0f, 1.0f);
    seq.Append(late);
    EXPECT_TRUE(sink.Contains(LogLevel::Error, "Sequence"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    // The sequence is one frame ahead and ends first, at 1; late goes on for one frame more and
    // leaves 5.
    Frames(12);
    EXPECT_EQ(value, 5.0f) << "the refused tween runs on its own";
}

}  // namespace
}  // namespace engine::test
