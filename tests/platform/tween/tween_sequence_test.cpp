/*
 * Plays sequences of tweens, intervals and callbacks and checks what happens at which moment.
 * `Step` and `Mark` write journal entries such as "a start @50", a name with the clock in
 * hundredths of a second, while `Play` moves that clock and the manager together. Comparing the
 * whole journal therefore checks both order and timing. Since time moves in frames of 0.25 s, an
 * event carries the time of the frame that reached it. The tests go from placement on the timeline
 * to loops, ending, nesting and refused changes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::TweenSequence;
namespace Easing = Engine::Easing;
namespace Tweens = Engine::Tweens;

class TweenSequenceTest : public TweenTesting::TweenFixture {
protected:
    // A linear tween of `target` that notes its start and completion with the clock's time.
    Tween Step(const std::string& name, float& target, float end, float duration) {
        // `target` is captured by reference, so the float must outlive every frame in which the
        // tween can play. The getter is called later, which lets a step start from what an earlier
        // step left.
        return Tweens::To<float>([&target] { return target; }, [&target](float v) { target = v; },
                                 end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { Note(name + " start"); })
            .OnComplete([this, name] { Note(name + " complete"); });
    }
    Engine::TweenCallback Mark(const std::string& name) {
        // Returns a closure instead of noting at once, so the clock is read when the sequence
        // reaches the callback, not while the sequence is being built.
        return [this, name] { Note(name); };
    }
    void Note(const std::string& what) { journal.push_back(what + " @" + Clock()); }
    // Whole hundredths keep the expected strings short and free of float formatting: 1.25 s
    // becomes "125". Rounding instead of truncating guards against a product just below the
    // integer.
    std::string Clock() const { return std::to_string(static_cast<int>(std::lround(now * 100))); }
    // Frames of 0.25 s that keep `now` as the time of the frame being played.
    void Play(float seconds) {
        // 3.5 s gives 14 frames. A length that is no multiple of 0.25 is rounded to whole frames,
        // so the tests pass multiples.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.25f)); ++i) {
            // The clock must move before the update. Otherwise callbacks run by that update would
            // be stamped with the end of the previous frame.
            now += 0.25f;
            manager.Update(0.25f, 0.25f);
        }
    }
    float now = 0.f;
    float x = 0.f, y = 0.f, z = 0.f;
};

// The trailing notes give times before the interval is prepended; the journal shows them half a
// second later. "c", for instance, is appended at 1.5, waits out its own delay until 1.75 and is
// logged at 2.25.
TEST_F(TweenSequenceTest, PlacesAppendJoinInsertIntervalsAndCallbacks) {
    float w = 0.f;
    TweenSequence seq = Tweens::Sequence();
    seq.Append(Step("a", x, 1.f, 1.f))                   // 0 to 1
        .Join(Step("b", y, 1.f, 0.5f))                   // 0 to 0.5
        .AppendInterval(0.5f)                            // 1 to 1.5
        .Append(Step("c", z, 1.f, 1.f).SetDelay(0.25f))  // 1.75 to 2.75
        .Insert(0.25f, Step("d", w, 1.f, 0.25f))         // 0.25 to 0.5
        .AppendCallback(Mark("end callback"))            // 2.75
        .InsertCallback(1.25f, Mark("mid callback"))
        .PrependInterval(0.5f)  // everything half a second later
        .OnStart(Mark("seq start"))
        .OnComplete(Mark("seq complete"));
    // The last item ends at 2.75, and the prepended 0.5 makes 3.25. The child's delay counts
    // towards the length.
    EXPECT_NEAR(seq.Duration(), 3.25f, 1e-5f);
    Play(3.5f);
    // The sequence itself starts at 25, during the leading interval. A child starts in the frame
    // whose end exactly meets its start time, as "a" does at 50.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "seq start @25",
                           "a start @50",
                           "b start @50",
                           "d start @75",
                           "b complete @100",
                           "d complete @100",
                           "a complete @150",
                           "mid callback @175",
                           "c start @225",
                           "c complete @325",
                           "end callback @325",
                           "seq complete @325",
                       }));
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(z, 1.f);
    EXPECT_EQ(w, 1.f);
}

// `y` is 0 while the sequence is built. If "down" read its start then, it would play from 0 to 0;
// read at its turn, it gives 30 - 30 * 0.25 = 22.5.
TEST_F(TweenSequenceTest, ChainedTweensOfOnePropertyReadTheirStartWhenTheirTurnComes) {
    Tweens::Sequence().Append(Step("up", y, 30.f, 0.5f)).Append(Step("down", y, 0.f, 1.f));
    Play(0.25f);
    EXPECT_NEAR(y, 15.f, 1e-4f);
    Play(0.5f);  // 0.25 s into the second tween, which starts from 30
    EXPECT_NEAR(y, 22.5f, 1e-4f);
    Play(0.75f);
    EXPECT_EQ(y, 0.f);
}

// Both the tweens and the callbacks are inserted with the later one first. At 1.5 s "second" is
// halfway from 10 to 20, which gives 15 because "first" had ended before it read its start.
TEST_F(TweenSequenceTest, TimelineOrderNotInsertionOrderDecidesWhoStartsFirst) {
    Tweens::Sequence()
        .Insert(1.f, Step("second", y, 20.f, 1.f))
        .Insert(0.f, Step("first", y, 10.f, 1.f))
        .InsertCallback(0.5f, Mark("cb late"))
        .InsertCallback(0.25f, Mark("cb early"));
    Play(1.5f);
    EXPECT_NEAR(y, 15.f, 1e-4f);  // the second tween started from the first one's end
    EXPECT_EQ(journal, (std::vector<std::string>{"first start @25", "cb early @25", "cb late @50",
                                                 "first complete @100", "second start @100"}));
}

TEST_F(TweenSequenceTest, NestedTweensArePlayedOnlyByTheirSequence) {
    Tween child = Step("a", x, 1.f, 1.f);
    TweenSequence seq = Tweens::Sequence().AppendInterval(0.5f).Append(child);
    // Appending moved the child out of the manager's count, so just the sequence is left. If both
    // were counted and played, the child would also advance during the interval.
    EXPECT_EQ(manager.ActiveCount(), 1);
    Play(0.5f);
    EXPECT_EQ(x, 0.f);
    Play(0.25f);
    EXPECT_NEAR(x, 0.25f, 1e-5f);
    // Controlling a nested tween is the sequence's business.
    child.Kill();
    child.Pause();
    // Neither call above takes effect: the child stays active, and in the next frame its value
    // moves on from 0.25 to 0.5.
    EXPECT_TRUE(child.IsActive());
    Play(0.25f);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
}

TEST_F(TweenSequenceTest, RestartLoopsRewindAndReplayEverything) {
    int steps = 0;
    Tweens::Sequence()
        .Append(Step("a", x, 10.f, 1.f))
        .AppendCallback(Mark("cb"))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete([&] { ++steps; });
    // One full loop plus 0.25 s. The second loop has to put `x` back to its recorded start of 0;
    // reading the start again would find 10 and leave nothing to play.
    Play(1.25f);
    EXPECT_NEAR(x, 2.5f, 1e-4f);  // back from the start, not from 10
    Play(1.f);
    EXPECT_EQ(x, 10.f);
    EXPECT_EQ(steps, 2);
    // OnStart runs once; the child's completion and the callback once per loop.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start @25", "a complete @100", "cb @100",
                                                 "a complete @200", "cb @200"}));
}

// One pass lasts 2 s, so after that the playhead is at 4 minus the elapsed time. At 2.5 s it is
// back at 1.5: "x" is still at its end and "y" is halfway down.
TEST_F(TweenSequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    Tweens::Sequence()
        .Append(Step("x", x, 10.f, 1.f))
        .Append(Step("y", y, 10.f, 1.f))
        .InsertCallback(1.5f, Mark("cb"))
        .SetLoops(2, LoopType::Yoyo);
    Play(2.5f);  // half a second back from the end
    EXPECT_NEAR(x, 10.f, 1e-4f);
    EXPECT_NEAR(y, 5.f, 1e-4f);
    // At 3.5 s the playhead is at 0.5. "y" has been rewound past its start and rests at 0, while
    // "x" is halfway back.
    Play(1.f);
    EXPECT_NEAR(x, 5.f, 1e-4f);
    EXPECT_EQ(y, 0.f);
    Play(0.5f);
    EXPECT_EQ(x, 0.f);
    // The callback runs when the playhead reaches it, and again once it goes back before it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cb @150"), 1);
    // At 2.5 s the playhead sits exactly on the callback's time of 1.5, which does not yet count
    // as going back before it. The next frame takes it to 1.25 and runs the callback.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cb @275"), 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, EndlessHeartbeatRestsAtItsStartScaleEveryLoop) {
    float scale = 1.f;
    // Every beat reads `scale` when its turn comes, so each starts from the value the beat before
    // it left.
    auto beat = [&](float to, float duration) {
        return Tweens::To<float>([&] { return scale; }, [&](float v) { scale = v; }, to, duration)
            .SetEase(Ease::Flash);
    };
    float highest = 0.f, restDeviation = 0.f;
    int loops = 0;
    TweenSequence heart = Tweens::Sequence();
    heart.Append(beat(1.05f, 0.15f))
        .Append(beat(1.f, 0.1f))
        .Append(beat(1.15f, 0.15f))
        .Append(beat(1.f, 0.1f))
        .AppendInterval(0.5f)
        .SetLoops(Engine::kEndlessLoops, LoopType::Restart)
        .OnUpdate([&] {
            highest = std::max(highest, scale);
            // The four beats take 0.15 + 0.1 + 0.15 + 0.1 = 0.5 s, so beyond 0.52 the scale should
            // rest. `Elapsed(false)` restarts with each loop; total time would pass this test
            // during later beats too.
            if (heart.Elapsed(false) > 0.52f)
                restDeviation = std::max(restDeviation, std::fabs(scale - 1.f));
        })
        .OnStepComplete([&] { ++loops; });
    EXPECT_NEAR(heart.Duration(false), 1.f, 1e-5f);
    // 305 frames make 3.05 s. The five extra frames keep rounding in the summed steps from leaving
    // the third loop unfinished.
    for (int i = 0; i < 305; ++i) manager.Update(0.01f, 0.01f);
    EXPECT_TRUE(heart.IsActive());
    EXPECT_EQ(loops, 3);
    EXPECT_NEAR(highest, 1.15f, 0.01f);
    EXPECT_LT(restDeviation, 1e-5f);
    // An endless sequence does not end by itself, so it is killed explicitly.
    heart.Kill();
    EXPECT_FALSE(heart.IsActive());
}

// Killing goes down through the nested sequence to "b". Children report their kill before the
// sequence that holds them, and the values stay where half a second of play left them.
TEST_F(TweenSequenceTest, KillingASequenceKillsWhatItHolds) {
    Tween a = Step("a", x, 1.f, 1.f).OnKill(Mark("a kill"));
    Tween inner = Tweens::Sequence().Append(Step("b", y, 1.f, 1.f).OnKill(Mark("b kill")));
    TweenSequence seq = Tweens::Sequence().Append(a).Join(inner).OnKill(Mark("seq kill"));
    Play(0.5f);
    seq.Kill();
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(inner.IsActive());
    Play(1.f);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    EXPECT_NEAR(y, 0.5f, 1e-5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start @25", "b start @25", "a kill @50",
                                                 "b kill @50", "seq kill @50"}));
}

TEST_F(TweenSequenceTest, CompletingASequencePlaysWhatIsLeftAtOnce) {
    TweenSequence seq = Tweens::Sequence()
                            .Append(Step("a", x, 4.f, 1.f))
                            .Append(Step("b", y, 2.f, 1.f))
                            .AppendCallback(Mark("cb"))
                            .OnComplete(Mark("seq complete"));
    Play(0.5f);
    // "a" is halfway and "b" has not begun. Completing runs the remaining events in timeline
    // order, all stamped 50 because the clock does not move.
    seq.Complete();
    EXPECT_EQ(x, 4.f);
    EXPECT_EQ(y, 2.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start @25", "a complete @50", "b start @50",
                                                 "b complete @50", "cb @50", "seq complete @50"}));
    EXPECT_FALSE(seq.IsActive());
}

// The ease bends the sequence's time and the child then plays at the bent time. The child is
// linear, so `x` shows the curve directly: about 7.07 at half time instead of 5.
TEST_F(TweenSequenceTest, SequenceEaseWarpsItsTimeline) {
    Tweens::Sequence().Append(Step("a", x, 10.f, 1.f)).SetEase(Ease::OutSine);
    Play(0.5f);
    EXPECT_NEAR(x, 10.f * Easing::Evaluate(Ease::OutSine, 0.5f), 1e-4f);
}

// One inner loop takes 0.5 + 0.25 + 0.25 = 1 s. Starting at 0.5, the two loops end at 1.5 and 2.5,
// so the outer callback runs at 250. The second loop logs completions but no starts.
TEST_F(TweenSequenceTest, NestedSequencesKeepTheirOwnTiming) {
    TweenSequence inner = Tweens::Sequence()
                              .Append(Step("i1", y, 1.f, 0.5f))
                              .AppendInterval(0.25f)
                              .Append(Step("i2", z, 1.f, 0.25f))
                              .SetLoops(2);
    Tweens::Sequence().Append(Step("a", x, 1.f, 0.5f)).Append(inner).AppendCallback(Mark("end"));
    Play(3.f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a start @25", "a complete @50", "i1 start @50",
                                        "i1 complete @100", "i2 start @125", "i2 complete @150",
                                        "i1 complete @200", "i2 complete @250", "end @250"}));
}

TEST_F(TweenSequenceTest, ANestedTweenWhoseTargetDiedIsSkipped) {
    auto token = std::make_shared<int>(0);
    int writes = 0;
    Tween doomed = Tweens::To<float>([&] { return y; },
                                     [&](float v) {
                                         y = v;
                                         ++writes;
                                     },
                                     1.f, 1.f)
                       .SetLink(token)
                       .OnComplete(Mark("doomed complete"));
    Tweens::Sequence()
        .Append(Step("a", x, 1.f, 0.5f))
        .Append(doomed)
        .Append(Step("b", z, 1.f, 0.5f));
    // Expires the link before the first frame, so the tween is already dead when the playhead
    // reaches it.
    token.reset();
    Play(2.f);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(x, 1.f);
    EXPECT_EQ(z, 1.f);
    // "b" starts at 150, not at 50: the skipped tween keeps its one-second slot, and what follows
    // it does not move forward.
    EXPECT_EQ(journal, (std::vector<std::string>{"a start @25", "a complete @50", "b start @150",
                                                 "b complete @200"}));
}

TEST_F(TweenSequenceTest, RefusesTweensThatAlreadyPlayAndChangesAfterItStarted) {
    Engine::Log::Capture log;
    Tween playing = Step("p", x, 1.f, 1.f);
    Play(0.25f);
    // "p" has played for a frame, so the sequence refuses it and stays empty, with a duration of
    // 0. The interval added next is accepted because the sequence has not started yet.
    TweenSequence seq = Tweens::Sequence().Append(playing);
    EXPECT_NEAR(seq.Duration(), 0.f, 1e-6f);
    seq.AppendInterval(1.f);
    Play(0.25f);
    // The sequence has begun, so all three additions are refused and its duration stays 1.
    // Together with the refusal of "p" that makes the four log lines.
    seq.Append(Step("late", y, 1.f, 1.f)).AppendInterval(5.f).AppendCallback(Mark("late cb"));
    EXPECT_NEAR(seq.Duration(), 1.f, 1e-6f);
    Play(1.f);
    // Each refusal is logged; the refused tween plays on its own.
    EXPECT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(y, 1.f);
    // "late" starts at 75, the first frame after it was made, and ends one second after its
    // creation at 50. It runs on the manager, independent of the sequence.
    EXPECT_EQ(journal, (std::vector<std::string>{"p start @25", "late start @75", "p complete @100",
                                                 "late complete @150"}));
}

}  // namespace
