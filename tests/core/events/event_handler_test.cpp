/*
 * Checks how an event handler keeps and calls its listeners: which subscriptions count as equal,
 * in what order they run, and what happens when the list changes or a listener throws during a
 * call. Listeners write to a journal or raise a counter, so each test can compare exactly who was
 * called. The last test subscribes from several threads at once.
 */
#include "core/events/event_handler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using KelvraCore::EventSystem::Callback;
using KelvraCore::EventSystem::EventHandler;

// Holds only a pointer to the journal, which must outlive it. Two listeners can share one journal,
// and the tag then shows whose call each entry is.
struct Listener {
    std::vector<std::string>* journal;
    std::string tag;
    void OnEvent(int value) { journal->push_back(tag + std::to_string(value)); }
    void OnOther(int value) { journal->push_back(tag + "other" + std::to_string(value)); }
};

int g_staticCalls = 0;
void StaticListener() {
    ++g_staticCalls;
}

TEST(EventHandlerTest, SameTargetAndFunctionSubscribesOnce) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"}, b{&journal, "b"};
    EventHandler<int> e;
    e.AddListener(&a, &Listener::OnEvent);
    e.AddListener(&a, &Listener::OnEvent);
    e.AddListener(&b, &Listener::OnEvent);  // another target
    e.AddListener(&a, &Listener::OnOther);  // another function
    e.Invoke(1);
    // Calls follow the order of subscription, and the repeated one adds no second "a1".
    EXPECT_EQ(journal, (std::vector<std::string>{"a1", "b1", "aother1"}));

    e.RemoveListener(&a, &Listener::OnEvent);
    journal.clear();
    e.Invoke(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"b2", "aother2"}));

    e.RemoveListener(&a, &Listener::OnEvent);  // no longer subscribed: nothing changes
    EXPECT_EQ(e.ListenerCount(), 2u);
}

TEST(EventHandlerTest, StaticFunctionsAndClosures) {
    EventHandler<> e;
    e.Invoke();  // no listeners: nothing happens
    // The counter is global and keeps its value between runs in one process, so it is set back
    // before use.
    g_staticCalls = 0;
    e.AddListener(&StaticListener);
    e.AddListener(&StaticListener);
    int closureCalls = 0;
    auto first = Callback<>::Closure([&] { ++closureCalls; });
    auto second = Callback<>::Closure([&] { ++closureCalls; });
    e.AddListener(first);
    e.AddListener(first);   // a copy of the same closure is equal
    e.AddListener(second);  // a fresh closure never is
    e.Invoke();
    EXPECT_EQ(g_staticCalls, 1);
    EXPECT_EQ(closureCalls, 2);
    e.RemoveListener(first);
    e.RemoveListener(&StaticListener);
    e.Invoke();
    EXPECT_EQ(g_staticCalls, 1);
    // Only the second closure is left, so one more call takes the count from 2 to 3.
    EXPECT_EQ(closureCalls, 3);
}

TEST(EventHandlerTest, ChangesDuringAnInvocationApplyToLaterOnes) {
    EventHandler<> e;
    std::vector<std::string> journal;
    Callback<> added = Callback<>::Closure([&] { journal.push_back("added"); });
    // The closure has to name its own callback to remove it, but that callback does not exist
    // until the closure is made. Capturing the pointer by reference solves this: it is filled in
    // before the first Invoke().
    std::shared_ptr<Callback<>> self;
    self = std::make_shared<Callback<>>(Callback<>::Closure([&] {
        journal.push_back("self");
        e.RemoveListener(*self);
        e.AddListener(added);
    }));
    e.AddListener(*self);
    e.AddListener(Callback<>::Closure([&] { journal.push_back("after"); }));
    e.Invoke();
    // The call works through the listeners as they stood when it began. "after" still runs
    // although the entry before it was removed, and "added" waits for the next call.
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "after"}));
    journal.clear();
    e.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"after", "added"}));
}

TEST(EventHandlerTest, AFailingListenerStopsTheRest) {
    EventHandler<int> e;
    int later = 0;
    e.AddListener(Callback<int>::Closure([](int) { throw std::runtime_error("boom"); }));
    e.AddListener(Callback<int>::Closure([&](int) { ++later; }));
    // The exception leaves Invoke() and reaches the caller, so listeners further down the list are
    // not called.
    EXPECT_THROW(e.Invoke(3), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST(EventHandlerTest, ConcurrentSubscriptionsAreNotLost) {
    EventHandler<> e;
    constexpr int kPerThread = 200;
    std::vector<std::vector<Callback<>>> callbacks(4);
    for (auto& list : callbacks)
        for (int i = 0; i < kPerThread; ++i) list.push_back(Callback<>::Closure([] {}));
    std::vector<std::thread> threads;
    for (auto& list : callbacks)
        threads.emplace_back([&e, &list] {
            // Each thread reads its own list, so the handler is the only object they change
            // together.
            for (auto& c : list) e.AddListener(c);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(e.ListenerCount(), 4u * kPerThread);
}

}  // namespace
