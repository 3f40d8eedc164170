/*
 * Plays tweens to the different ways they can end and checks what is left behind: the animated
 * value, the callbacks run and the number of active tweens. Tests build tweens through `Recorded`,
 * step time with `Frames` and compare the shared `journal` with the exact list of expected
 * callbacks, so an extra, missing or misplaced call fails. The later tests change tweens from
 * inside a running update, where the order of processing matters. The last one checks, without the
 * fixture, which manager new tweens join.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;
using Engine::TweenManager;
namespace Tweens = Engine::Tweens;

class TweenLifecycleTest : public TweenTesting::TweenFixture {
protected:
    // A linear float tween on `value` that records its callbacks under `name`.
    Tween Recorded(const std::string& name, float end, float duration) {
        // The tween runs on after the caller drops the returned handle, so the callbacks own a
        // copy of `name`, while `this` must outlive the frames played.
        return Tweens::To<float>([this] { return value; },
                                 [this](float v) {
                                     value = v;
                                     ++writes;
                                 },
                                 end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { journal.push_back(name + " complete"); })
            .OnKill([this, name] { journal.push_back(name + " kill"); });
    }
    float value = 0.f;
    // Counts setter calls, so a test can tell "not written" from "written with the same value".
    int writes = 0;
};

// A quarter of the way from 0 to 10 is 2.5, and the value must stay there. The second `Kill` and
// the `Complete` go to an ended tween, so the journal keeps its single entry.
TEST_F(TweenLifecycleTest, KillLeavesTheValueWhereItWasAndRunsOnlyOnKill) {
    Tween t = Recorded("a", 10.f, 1.f);
    Frames(1, 0.25f);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(value, 2.5f);
    Frames(8, 0.25f);
    t.Kill();
    t.Complete();
    EXPECT_EQ(value, 2.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a kill"}));
}

// Each case starts from 4 and is ended after one frame of 0.25 s. An incremental loop adds the
// distance 10 - 4 = 6 each time, so three loops end at 4 + 18 = 22. Two yoyo loops go to 10 and
// back to 4.
TEST_F(TweenLifecycleTest, CompletingJumpsToTheEndOfTheLastLoop) {
    struct Case {
        std::string name;
        int loops;
        LoopType type;
        // With a delay of 5 s the single frame leaves the tween waiting, so completing it must
        // still reach 10 without the delay having run out.
        float delay;
        bool viaKill;
        float end;
    };
    const std::vector<Case> cases = {
        {"plain", 1, LoopType::Restart, 0.f, false, 10.f},
        {"kill with complete", 1, LoopType::Restart, 0.f, true, 10.f},
        {"still in its delay", 1, LoopType::Restart, 5.f, false, 10.f},
        {"even yoyo ends at the start", 2, LoopType::Yoyo, 0.f, false, 4.f},
        {"incremental", 3, LoopType::Incremental, 0.f, false, 22.f},
        {"endless ends with the current loop", -1, LoopType::Restart, 0.f, false, 10.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Has to be set before the frame below, because the previous case left its own end value
        // here and the tween starts from what it reads.
        value = 4.f;
        Tween t = Recorded("a", 10.f, 1.f).SetLoops(c.loops, c.type).SetDelay(c.delay);
        Frames(1, 0.25f);
        if (c.viaKill)
            t.Kill(true);
        else
            t.Complete();
        EXPECT_NEAR(value, c.end, 1e-5f);
        EXPECT_FALSE(t.IsActive());
        // Completing runs `OnComplete` first and then `OnKill`, also when it is asked for through
        // `Kill(true)`.
        EXPECT_EQ(journal, (std::vector<std::string>{"a complete", "a kill"}));
    }
}

TEST_F(TweenLifecycleTest, HandlesOfEndedTweensDoNothing) {
    Tween t = Recorded("a", 10.f, 1.f);
    // 1.25 s is more than the one second the tween lasts, so it ends by itself and `t` becomes a
    // stale handle.
    Frames(5, 0.25f);
    ASSERT_FALSE(t.IsActive());
    // The pool reuses the finished tween's slot for the next one.
    Tween next = Recorded("b", 0.f, 1.f);
    // If the stale handle reached "b" in the reused slot, the delay would hold "b" back and
    // "stale" would replace its completion entry. The journal below shows neither happened.
    t.SetDelay(3.f).SetLoops(5).OnComplete([this] { journal.push_back("stale"); });
    t.Pause();
    t.Kill();
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 0.f);
    EXPECT_FALSE(t == next);
    Frames(4, 0.25f);
    EXPECT_EQ(value, 0.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a complete", "a kill", "b complete", "b kill"}));

    // A default-constructed handle refers to no tween and accepts the same calls as an ended one.
    Tween empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

// The inner block destroys the manager while its tween is still active. The handle must notice
// that and report inactive instead of reaching into the destroyed manager.
TEST_F(TweenLifecycleTest, HandlesOutliveTheirManager) {
    Tween survivor;
    {
        TweenManager other;
        survivor = other.To(0.f, 1.f, 1.f, [](float) {});
        EXPECT_TRUE(survivor.IsActive());
    }
    survivor.Kill();
    survivor.SetEase(Ease::InQuad);
    EXPECT_FALSE(survivor.IsActive());
}

TEST_F(TweenLifecycleTest, ExpiredLinkDropsTheTweenWithoutTouchingItsTarget) {
    // The link can expire while the tween waits, while it plays, or just before a forced
    // completion. Each path has to check the link before it writes or calls back.
    enum class When { InDelay, WhilePlaying, BeforeComplete };
    for (When when : {When::InDelay, When::WhilePlaying, When::BeforeComplete}) {
        SCOPED_TRACE(static_cast<int>(when));
        journal.clear();
        writes = 0;
        auto token = std::make_shared<int>(0);
        Tween t = Recorded("a", 10.f, 1.f)
                      .SetDelay(when == When::InDelay ? 1.f : 0.f)
                      .SetLink(token)
                      .OnUpdate([this] { journal.push_back("update"); });
        Frames(1, 0.25f);
        // Taken before the link expires, because the cases without a delay have already written
        // once and logged one "update" by now.
        const int writesBefore = writes;
        const size_t callbacksBefore = journal.size();
        // `token` is the sole owner in this test, so the reset expires the link provided the tween
        // itself holds no owning reference.
        token.reset();  // the animated object is destroyed
        if (when == When::BeforeComplete)
            t.Complete();
        else
            Frames(8, 0.25f);
        EXPECT_EQ(writes, writesBefore);
        // Even `OnKill` stays silent for an expired link; a "kill" entry would make the journal
        // longer.
        EXPECT_EQ(journal.size(), callbacksBefore);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(manager.ActiveCount(), 0);
    }
}

// The targets are bare addresses used to group tweens. "a2" still waits in its delay but counts as
// a tween of `a`, so two are killed, in the order they were created.
TEST_F(TweenLifecycleTest, KillAllByTargetKillsOnlyThatTargetsTweens) {
    int a = 0, b = 0;
    Recorded("a1", 1.f, 1.f).SetTarget(&a);
    Recorded("b", 1.f, 1.f).SetTarget(&b);
    Recorded("a2", 1.f, 1.f).SetTarget(&a).SetDelay(1.f);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    EXPECT_EQ(Tweens::KillAll(&a), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(Tweens::IsTweening(&b));
    EXPECT_EQ(journal, (std::vector<std::string>{"a1 kill", "a2 kill"}));
    // The second argument completes the tweens before they end, which is why `value` reaches 1
    // although no frame has been played.
    EXPECT_EQ(Tweens::KillAll(&b, true), 1);
    EXPECT_EQ(value, 1.f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TweenLifecycleTest, TweensCreatedDuringAnUpdateStartOnTheNextFrame) {
    float other = 0.f;
    std::optional<Tween> created;
    // This replaces the `OnComplete` set by `Recorded`, so the journal has "a kill" but no "a
    // complete".
    Recorded("a", 1.f, 0.5f).OnComplete([&] {
        created = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.f, 1.f)
                      .SetEase(Ease::Linear)
                      .OnStart([this] { journal.push_back("created start"); });
    });
    // "a" finishes in the second frame and creates the new tween there. Had the same update gone
    // on to play it, `other` would already have moved from 0.
    Frames(2, 0.25f);
    ASSERT_TRUE(created.has_value());
    EXPECT_TRUE(created->IsActive());
    EXPECT_EQ(journal, (std::vector<std::string>{"a kill"}));
    EXPECT_EQ(other, 0.f);
    Frames(1, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a kill", "created start"}));
    EXPECT_NEAR(other, 0.25f, 1e-5f);
}

TEST_F(TweenLifecycleTest, TweensKilledDuringAnUpdateAreSkippedAtOnce) {
    Tween later;
    // Captures the handle `later` by reference, since it is assigned only afterwards. "first" is
    // updated before it, so the kill lands before `later` has written anything.
    Recorded("first", 1.f, 1.f).OnUpdate([&] { later.Kill(); });
    float untouched = 5.f;
    later = Tweens::To<float>([&] { return untouched; }, [&](float v) { untouched = v; }, 0.f, 1.f)
                .OnKill([this] { journal.push_back("later kill"); });
    Frames(3, 0.25f);
    EXPECT_EQ(untouched, 5.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"later kill"}));
    EXPECT_EQ(manager.ActiveCount(), 1);
}

TEST_F(TweenLifecycleTest, ATweenCanKillOrCompleteItselfFromItsOwnCallback) {
    // Killed by its own update in the frame it reaches the end: it never completes.
    Tween self;
    // `self` is captured by reference because the handle is assigned after the callback is made.
    // The value reaches 1 in the second frame, and `OnUpdate` runs before completion is handled.
    self = Recorded("killed", 1.f, 0.5f).OnUpdate([&] {
        if (value >= 1.f) self.Kill();
    });
    Frames(3, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"killed kill"}));

    journal.clear();
    value = 0.f;
    // The first update is at 2 of 8; completing there jumps to 8. The second frame finds an ended
    // tween, so each callback is logged once.
    self = Recorded("completed", 8.f, 1.f).OnUpdate([&] { self.Complete(); });
    Frames(2, 0.25f);
    EXPECT_EQ(value, 8.f);
    EXPECT_EQ(journal, (std::vector<std::string>{"completed complete", "completed kill"}));
}

TEST_F(TweenLifecycleTest, ACallbackCanReplaceItself) {
    Tween t;
    const std::vector<std::string> names = {"first", "update"};  // makes the closure heap-sized
    // The running closure owns `names`, so replacing the callback must not destroy it until the
    // call returns. The new one takes over from the next frame.
    t = Recorded("a", 1.f, 1.f).OnUpdate([this, &t, names] {
        t.OnUpdate([this] { journal.push_back("second update"); });
        journal.push_back(names[0] + " " + names[1]);  // still reading its own captures
    });
    Frames(2, 0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"first update", "second update"}));
}

TEST_F(TweenLifecycleTest, KillAllFromACallbackEndsTheFrameSafely) {
    // Runs while the first tween is being updated, before "b" and the sequence get their turn. The
    // update has to cope with its whole list being emptied, its current tween included.
    Recorded("a", 1.f, 1.f).OnUpdate([&] { manager.KillAll(); });
    Recorded("b", 1.f, 1.f);
    Tweens::Sequence().Append(Recorded("c", 1.f, 1.f));
    Frames(2, 0.25f);
    EXPECT_EQ(manager.ActiveCount(), 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"a kill", "b kill", "c kill"}));
    // The freed nodes serve new tweens.
    Tween fresh = Recorded("d", 2.f, 1.f);
    Frames(1, 0.5f);
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenLifecycleTest, UpdateFromACallbackIsIgnored) {
    // If the nested call were carried out, the tween would move on by another 0.5 s and `value`
    // would exceed 0.25.
    Recorded("a", 1.f, 1.f).OnUpdate([&] { manager.Update(0.5f, 0.5f); });
    Frames(1, 0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
}

// Scopes nest like a stack: leaving the inner one makes `outer` current again, and leaving that
// one leaves none. A plain `TEST` is used because it must begin with no current manager.
TEST(TweenManagerTest, CurrentFollowsTheInnermostScope) {
    EXPECT_EQ(TweenManager::TryCurrent(), nullptr);
    EXPECT_THROW(TweenManager::Current(), std::logic_error);
    TweenManager outer, inner;
    {
        TweenManager::Scope a(outer);
        {
            TweenManager::Scope b(inner);
            EXPECT_EQ(&TweenManager::Current(), &inner);
            // Created through the free function, this joins whichever manager is current, so
            // `inner` counts one tween and `outer` none.
            Tweens::DelayedCall(1.f, [] {});
        }
        EXPECT_EQ(&TweenManager::Current(), &outer);
    }
    EXPECT_EQ(TweenManager::TryCurrent(), nullptr);
    EXPECT_EQ(inner.ActiveCount(), 1);
    EXPECT_EQ(outer.ActiveCount(), 0);
}

}  // namespace
