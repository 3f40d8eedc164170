/*
 * Runs the object pool end to end: a test writes a pool configuration, starts the runtime, then
 * requests and returns copies and reads their names, probe counters and the log. WritePool has to
 * come before Start, because the pools are built from what it wrote. A request chooses one stack
 * of the tag's pool and takes a copy from its queue or has a new one built; a return finds its
 * copy through PoolObjectMap. That map and the creation event are static, so they are shared by
 * all pools and outlast a single Start.
 */
#include "core/pooling/pooling_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/events/event_handler.h"
#include "tests/core/pooling/pooling_fixture.h"

namespace PoolingTests {
namespace {

using PoolingSystemTest = PoolingFixture;

// Keeps the order of the log, so comparing the result with a complete list also fails on a surplus
// or misplaced warning.
std::vector<std::string> Warnings(const Engine::Log::Capture& log) {
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        if (line.level == Engine::Log::Level::Warning) out.push_back(line.text);
    return out;
}

// Runs once with nothing built ahead and once with three copies built ahead; what the caller
// receives must be the same in both.
TEST_F(PoolingSystemTest, CopiesAreBuiltInactiveWithoutTheirCreationStepsAndNamedPerStack) {
    struct Case {
        int startCapacity;
        std::string firstHandedOut;
    };
    for (const Case& c : {Case{0, "A/Agent_0"}, Case{3, "A/Agent_0"}}) {
        SCOPED_TRACE(c.startCapacity);
        WritePool("\"Test/A\"", 0, c.startCapacity, true);
        int created = 0;
        auto onCreated = KelvraCore::EventSystem::Callback<PoolObject*>::Closure(
            [&](PoolObject*) { ++created; });
        PoolObject::OnPoolObjectCreated.AddListener(onCreated);
        Start();

        // The reference is kept across the request below, so the later Size check sees the same
        // stack after it may have grown.
        const PoolStack& stack = *PoolOf(PoolTags::Agent).PoolStacks().at(0);
        EXPECT_EQ(stack.Size(), c.startCapacity);
        EXPECT_EQ(stack.QueuedCount(), static_cast<size_t>(c.startCapacity));
        EXPECT_EQ(created, c.startCapacity);
        // With capacity 0 the map is empty and this loop checks nothing; with 3 it visits each
        // copy built ahead.
        for (const auto& [copy, poolObject] : PoolingSystem::PoolObjectMap()) {
            Engine::GameObject& object = *poolObject->Copy();
            EXPECT_FALSE(object.activeSelf());
            EXPECT_EQ(object.transform().parent(), nullptr);
            // The sum covers root and child: one Awake on either of them would mean the copy had
            // been active while it was built.
            EXPECT_EQ(ProbeOf(object).awake + ChildProbeOf(object).awake, 0) << object.name();
        }

        Engine::GameObject& copy = PoolingSystem::GetPoolObject(PoolTags::Agent);
        EXPECT_EQ(copy.name(), c.firstHandedOut);
        EXPECT_TRUE(copy.activeInHierarchy());
        EXPECT_EQ(ProbeOf(copy).awake, 1);
        EXPECT_EQ(ProbeOf(copy).enabled, 1);
        EXPECT_EQ(ChildProbeOf(copy).awake, 1);
        EXPECT_EQ(ProbeOf(copy).activations, 1);
        EXPECT_EQ(ChildProbeOf(copy).activations, 0);  // only the root's IPoolable is told
        // Capacity 0 builds one copy on demand, giving max(1, 0) = 1. Capacity 3 serves from the
        // queue and stays at 3.
        EXPECT_EQ(stack.Size(), std::max(1, c.startCapacity));
        EXPECT_EQ(created, std::max(1, c.startCapacity));
        EXPECT_TRUE(PoolingSystem::PoolObjectMap().count(&copy));
        // The closure refers to the local counter of this round, so it must leave the static event
        // before the round ends.
        PoolObject::OnPoolObjectCreated.RemoveListener(onCreated);
    }
}

// The second argument of WritePool, 0 here, selects serving in turn; the random test passes 1.
TEST_F(PoolingSystemTest, OrderServesTheStacksInTurnAndKeepsItsTurnAcrossSceneLoads) {
    WritePool("\"Test/A\",\"Test/B\",\"Test/C\"", 0, 0, true);
    Start();
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i)
        names.push_back(PoolingSystem::GetPoolObject(PoolTags::Agent).name());
    EXPECT_EQ(names, (std::vector<std::string>{"A/Agent_0", "B/Agent_0", "C/Agent_0", "A/Agent_1",
                                               "B/Agent_1"}));
    // Five requests over three stacks leave the turn at 5 mod 3 = 2, the third stack.
    EXPECT_EQ(PoolOf(PoolTags::Agent).StackIndex(), 2);

    LoadScene(1);
    // The turn is still 2, hence C. The number is 0 again although C/Agent_0 was handed out
    // before; a stack kept from the old scene would have given C/Agent_1.
    EXPECT_EQ(PoolingSystem::GetPoolObject(PoolTags::Agent).name(), "C/Agent_0");  // fresh stacks
}

TEST_F(PoolingSystemTest, RandomServesTheFirstRequestFromTheFirstStackThenAnyStack) {
    WritePool("\"Test/A\",\"Test/B\",\"Test/C\"", 1, 0, true);
    Start();
    EXPECT_EQ(PoolingSystem::GetPoolObject(PoolTags::Agent).name(), "A/Agent_0");
    std::set<char> served;
    // If the draws are even, the chance that 60 of them miss one of the three stacks is about 3 *
    // (2/3)^60, far below one in a billion, so the set comparison does not fail by bad luck.
    for (int i = 0; i < 60; ++i) {
        served.insert(PoolingSystem::GetPoolObject(PoolTags::Agent).name()[0]);
        const int index = PoolOf(PoolTags::Agent).StackIndex();
        ASSERT_TRUE(index >= 0 && index < 3) << index;
    }
    EXPECT_EQ(served, (std::set<char>{'A', 'B', 'C'}));
}

// The holder is moved and scaled so that detaching has something to get wrong: the world position
// must survive, the holder's scale must not.
TEST_F(PoolingSystemTest, AGivenBackCopyIsDetachedDeactivatedAndQueuedOnceEvenIfGivenTwice) {
    WritePool("\"Test/A\"", 0, 0, true);
    Start();
    Engine::GameObject& holder = runtime().CreateObject("Holder");
    holder.transform().localPosition = {4.f, 5.f, 0.f};
    holder.transform().localScale = {3.f, 3.f, 1.f};
    Engine::GameObject& copy = PoolingSystem::GetPoolObject(PoolTags::Agent, &holder.transform());
    const PoolStack& stack = *PoolOf(PoolTags::Agent).PoolStacks().at(0);

    // Capturing starts after the hand-out, so the log holds what the returns say and nothing else.
    Engine::Log::Capture log;
    PoolingSystem::ReturnToPool(copy);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.transform().parent(), nullptr);
    EXPECT_EQ(copy.transform().GetPosition(), (Engine::Vector3{4.f, 5.f, 0.f}));
    EXPECT_EQ(copy.transform().localScale, (Engine::Vector3{2.f, 2.f, 1.f}));  // not the holder's
    EXPECT_EQ(ProbeOf(copy).disabled, 1);
    EXPECT_TRUE(log.Lines().empty());

    PoolingSystem::ReturnToPool(copy);
    EXPECT_EQ(Warnings(log), std::vector<std::string>{"PoolObject is already deactivated!"});
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(stack.QueuedCount(), 1u);
    // Had the second return queued the copy again, the next two requests would both give this
    // object. Instead the second one finds the queue empty and builds A/Agent_1.
    EXPECT_EQ(&PoolingSystem::GetPoolObject(PoolTags::Agent), &copy);
    EXPECT_EQ(PoolingSystem::GetPoolObject(PoolTags::Agent).name(), "A/Agent_1");
    EXPECT_EQ(ProbeOf(copy).awake, 1);  // handed out again, not created again
    EXPECT_EQ(ProbeOf(copy).activations, 2);
}

// Without expansion the queue works as a ring: a copy taken from the front goes to the back at
// once. With copies 0 and 1 the order runs 0, 1, then 0 again.
TEST_F(PoolingSystemTest, ANonExpandingPoolHandsOutItsOldestCopyAgainWhileItIsStillOut) {
    WritePool("\"Test/A\"", 0, 2, false);
    Start();
    Engine::GameObject& first = PoolingSystem::GetPoolObject(PoolTags::Agent);
    Engine::GameObject& second = PoolingSystem::GetPoolObject(PoolTags::Agent);
    EXPECT_NE(&first, &second);

    Engine::Log::Capture log;
    Engine::GameObject& third =
        PoolingSystem::GetPoolObject(PoolTags::Agent, Engine::Vector3{7.f, 8.f, 0.f}, true);
    EXPECT_EQ(&third, &first);
    EXPECT_EQ(first.transform().GetPosition(), (Engine::Vector3{7.f, 8.f, 0.f}));
    EXPECT_EQ(Warnings(log), std::vector<std::string>{"PoolObject is already activated!"});
    // The new position is applied, but a copy that is still active is not activated anew, so its
    // IPoolable hears nothing the second time.
    EXPECT_EQ(ProbeOf(first).activations, 1);
    EXPECT_EQ(ProbeOf(first).awake, 1);
    EXPECT_EQ(PoolOf(PoolTags::Agent).PoolStacks().at(0)->Size(), 2);

    // In a ring every copy stays queued, so giving one back leaves the ring as it is.
    log.Clear();
    PoolingSystem::ReturnToPool(second);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Agent - Pool contains - A/Agent_1"});
    EXPECT_FALSE(second.activeSelf());
    EXPECT_EQ(PoolOf(PoolTags::Agent).PoolStacks().at(0)->QueuedCount(), 2u);
    // After three requests the ring stands at 1, 0, and the return did not move anything, so copy
    // 1 is next.
    EXPECT_EQ(&PoolingSystem::GetPoolObject(PoolTags::Agent), &second);
}

TEST_F(PoolingSystemTest, ASceneLoadForgetsTheOldCopiesAndBuildsEveryPoolAgain) {
    WritePool("\"Test/A\"", 0, 2, true);
    WritePool("\"Test/B\"", 0, 1, true, static_cast<int>(PoolTags::EarningText));
    Start();
    Engine::GameObject& kept = PoolingSystem::GetPoolObject(PoolTags::Agent);
    runtime().DontDestroyOnLoad(kept);  // outlives the scene, unlike the pool's other copies

    LoadScene(1);
    // Two Agent copies and one EarningText copy. The kept object still exists, but it is no longer
    // counted.
    EXPECT_EQ(PoolingSystem::PoolObjectMap().size(), 3u);
    EXPECT_FALSE(PoolingSystem::PoolObjectMap().count(&kept));
    EXPECT_EQ(PoolOf(PoolTags::Agent).PoolStacks().at(0)->Size(), 2);
    EXPECT_EQ(PoolingSystem::GetPoolObject(PoolTags::EarningText).name(), "B/EarningText_0");
    // A return is looked up in the map, and the load dropped this entry, so the object is refused
    // like one that never came from a pool.
    EXPECT_THROW(PoolingSystem::ReturnToPool(kept), std::out_of_range);
    EXPECT_TRUE(kept.activeSelf());  // a refused return changes nothing
}

TEST_F(PoolingSystemTest, UnknownTagsAndObjectsFromNoPoolAreCallerErrors) {
    WritePool("\"Test/A\"", 0, 1, true);
    Start();
    EXPECT_THROW(PoolingSystem::GetPoolObject(PoolTags::InformationText), std::out_of_range);
    Engine::GameObject& stranger = runtime().CreateObject("Stranger");
    EXPECT_THROW(PoolingSystem::ReturnToPool(stranger), std::out_of_range);
}

TEST_F(PoolingSystemTest, CopiesDestroyedBehindThePoolsBackAreNeverHandedOut) {
    struct Case {
        bool isAutoExpand;
        std::vector<std::string> handedOut;  // after the oldest copy was destroyed
    };
    const Case cases[] = {
        {true, {"A/Agent_1", "A/Agent_2"}},   // dropped from the queue
        {false, {"A/Agent_2", "A/Agent_1"}},  // replaced in the ring by a new copy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isAutoExpand);
        WritePool("\"Test/A\"", 0, 2, c.isAutoExpand);
        Start();
        for (const auto& [copy, poolObject] : PoolingSystem::PoolObjectMap())
            if (copy->name() == "A/Agent_0") runtime().Destroy(*poolObject->Copy());
        // Lets the runtime take a step after the Destroy call, before the pool is asked for
        // copies.
        runtime().Step(0.f);

        std::vector<std::string> names;
        for (size_t i = 0; i < c.handedOut.size(); ++i)
            names.push_back(PoolingSystem::GetPoolObject(PoolTags::Agent).name());
        EXPECT_EQ(names, c.handedOut);
    }
}

}  // namespace
}  // namespace PoolingTests
