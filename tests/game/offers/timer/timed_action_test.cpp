/*
 * Checks a schedule of callbacks keyed by the value of a counter. The fixture's closures append a
 * label to a shared trace, so a test adds callbacks, moves the counter with Invoke and compares
 * the trace to see what ran and in which order. Pending queries then show what is still waiting.
 */
#include "game/offers/timer/timed_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Game::Timer::TimedAction;
using CallBack = TimedAction::CallBack;
using Trace = std::vector<std::string>;

class TimedActionTest : public testing::Test {
protected:
    CallBack Note(const std::string& what) {
        // The label is captured by copy because the closure outlives the argument. Each call
        // builds a distinct callback, even for an equal label.
        return CallBack::Closure([this, what] { trace.push_back(what); });
    }
    TimedAction action;
    Trace trace;
};

TEST_F(TimedActionTest, ACallbackForAReachedValueRunsAtOnceAndIsNotKept) {
    action.Add(0, Note("at start"));  // the counter starts at 0
    action.Invoke(10);
    action.Add(10, Note("reached"));
    action.Add(7, Note("passed"));
    EXPECT_EQ(trace, (Trace{"at start", "reached", "passed"}));
    EXPECT_EQ(action.PendingCount(), 0u);
    action.Invoke(20);
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(TimedActionTest, CallbacksOfOneValueRunTogetherInOrderAddedAndOnlyOnce) {
    action.Add(5, Note("a"));
    action.Add(5, Note("b"));
    action.Invoke(4);
    EXPECT_TRUE(trace.empty());
    action.Invoke(6);
    EXPECT_EQ(trace, (Trace{"a", "b"}));
    action.Invoke(7);
    // Going back to 5 must not bring the spent callbacks back.
    action.Invoke(5);
    EXPECT_EQ(trace, (Trace{"a", "b"}));
}

TEST_F(TimedActionTest, SeveralDueValuesRunLatestRegisteredFirst) {
    action.Add(50, Note("50"));
    action.Add(30, Note("30"));
    action.Add(40, Note("40"));
    action.Add(90, Note("90"));
    action.Add(50, Note("50 again"));  // joins the first registration of 50
    action.Invoke(60);
    // Due values go from the last registered to the first: 50, 30, 40, 90 gives 40, 30, 50, with
    // 90 left waiting beyond 60.
    EXPECT_EQ(trace, (Trace{"40", "30", "50", "50 again"}));
    EXPECT_TRUE(action.IsPending(90));
    EXPECT_EQ(action.PendingCount(), 1u);
}

TEST_F(TimedActionTest, RemovingTakesOneRegistrationAndTheValueWithItsLast) {
    CallBack a = Note("a");
    action.Add(5, a);
    action.Add(5, a);
    action.Add(5, Note("b"));
    action.Remove(5, a);
    action.Remove(6, a);          // no such value
    action.Remove(5, Note("b"));  // an equal-looking closure is another callback
    action.Invoke(5);
    // Two registrations of a less one leave a single a.
    EXPECT_EQ(trace, (Trace{"a", "b"}));

    action.Add(8, a);
    action.Remove(8, a);
    EXPECT_FALSE(action.IsPending(8));
    EXPECT_EQ(action.PendingCount(), 0u);
}

TEST_F(TimedActionTest, CallbacksMayChangeTheScheduleWhileItRuns) {
    CallBack late = Note("late");
    action.Add(3, late);
    // 2 is registered after 3, so it runs first and can still take 3 out of the same pass.
    action.Add(2, CallBack::Closure([&] {
                   trace.push_back("removes 3, adds 4 and 12");
                   action.Remove(3, late);
                   action.Add(4,
                              Note("4: reached"));  // not later than the value being run: runs now
                   action.Add(12, Note("12"));
               }));
    action.Invoke(10);
    EXPECT_EQ(trace, (Trace{"removes 3, adds 4 and 12", "4: reached"}));
    EXPECT_TRUE(action.IsPending(12));
}

}  // namespace
