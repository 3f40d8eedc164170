/*
 * Checks a hand that glides back and forth between two end points, each given as a group, a
 * function or a fixed vector. The tests move the end points, step frames and compare the hand's
 * position with the one its progress predicts. They also cover a destroyed group, deactivation and
 * an inactive object.
 */
#include "game/tutorials/two_point_tutorial_hand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../offers/offers_fixture.h"
#include "game/agents/agent_group.h"

namespace {

using Engine::Vector2;
using Game::AgentGroup;
using Game::TutorialSystem::TwoPointTutorialHand;

class TwoPointTutorialHandTest : public OffersTests::OffersFixture {
protected:
    void SetUp() override {
        a = &Spawn<AgentGroup>("A");
        b = &Spawn<AgentGroup>("B");
        hand = &Spawn<TwoPointTutorialHand>("Hand");
        Step();
    }
    Vector2 HandAt() const { return hand->transform().GetPosition().XY(); }
    // The hand lies on the segment between the two points at its progress.
    void ExpectOnSegment(Vector2 from, Vector2 to) const {
        // Linear interpolation: at progress 0.25 between (0, 0) and (4, 0) the hand belongs at (1,
        // 0).
        const Vector2 expected = from + (to - from) * hand->Progress();
        EXPECT_NEAR(HandAt().x, expected.x, 1e-4f);
        EXPECT_NEAR(HandAt().y, expected.y, 1e-4f);
        EXPECT_FLOAT_EQ(hand->transform().GetPosition().z, 0.f);
    }
    AgentGroup* a = nullptr;
    AgentGroup* b = nullptr;
    TwoPointTutorialHand* hand = nullptr;
};

TEST_F(TwoPointTutorialHandTest, TheHandFollowsTwoMovingGroupsBackAndForth) {
    a->GroupCenter = {0.f, 0.f};
    b->GroupCenter = {4.f, 0.f};
    hand->Activate(*a, *b);
    float highest = 0.f, lowestAfterTop = 1.f;
    bool pressedForward = true, liftedBack = false;
    for (int frame = 1; frame <= 120; ++frame) {
        // Both groups drift upwards and apart while the hand glides.
        a->GroupCenter = {-0.02f * float(frame), 0.05f * float(frame)};
        b->GroupCenter = {4.f + 0.03f * float(frame), 0.05f * float(frame)};
        Step();
        ExpectOnSegment(a->GroupCenter, b->GroupCenter);
        // At 60 frames a second one leg lasts 45 frames, so frames 1 to 39 lie on the way out and
        // 51 to 84 on the way back, clear of the turns. The press must hold on every checked frame
        // out; one lifted frame back is enough.
        if (frame < 40) pressedForward &= hand->IsPressing();
        if (frame > 50 && frame < 85) liftedBack |= !hand->IsPressing();
        highest = std::max(highest, hand->Progress());
        // Gathered only after the top was seen: the glide also starts near 0, which would
        // otherwise pass for a return.
        if (highest > 0.99f) lowestAfterTop = std::min(lowestAfterTop, hand->Progress());
    }
    // 0.75 s out and 0.75 s back: over two seconds it reached B and came back to A.
    EXPECT_GT(highest, 0.99f);
    EXPECT_LT(lowestAfterTop, 0.01f);
    EXPECT_TRUE(pressedForward);
    EXPECT_TRUE(liftedBack);
}

TEST_F(TwoPointTutorialHandTest, AGroupThatGoesAwayLeavesItsLastCentreAndFunctionsAreReadAfresh) {
    a->GroupCenter = {1.f, 1.f};
    Vector2 moving{5.f, 5.f};
    hand->Activate(*a, [&moving] { return moving; });
    Step(10);
    ExpectOnSegment({1.f, 1.f}, moving);
    a->GroupCenter = {2.f, 3.f};
    // This frame lets the hand read (2, 3) before the group is destroyed; that is the centre it
    // must keep.
    Step();
    runtime().Destroy(a->gameObject());
    moving = {-3.f, 7.f};
    Step(10);
    EXPECT_EQ(hand->PointA(), (Vector2{2.f, 3.f}));
    EXPECT_EQ(hand->PointB(), moving);
    ExpectOnSegment({2.f, 3.f}, moving);

    // A fixed end point with a function start.
    Vector2 start{0.f, -2.f};
    hand->Activate([&start] { return start; }, Vector2{0.f, 2.f});
    // Changed after Activate, so the hand must call the function again rather than keep its first
    // result.
    start = {1.f, -2.f};
    Step(5);
    ExpectOnSegment(start, {0.f, 2.f});
}

TEST_F(TwoPointTutorialHandTest, DeactivatingStopsTheGlideAndRemovesTheHand) {
    b->GroupCenter = {3.f, 0.f};
    hand->Activate(*b, Vector2{0.f, 0.f});
    Step(5);
    EXPECT_TRUE(hand->IsGliding());
    // A weak token watches the object without keeping it alive; the plain hand pointer must not be
    // used once it is gone.
    auto life = std::weak_ptr<const void>(hand->gameObject().LifeToken());
    hand->Deactivate();
    Step(2);
    EXPECT_TRUE(life.expired());
}

TEST_F(TwoPointTutorialHandTest, AnInactiveHandStopsGliding) {
    hand->Activate(*a, *b);
    Step(3);
    hand->gameObject().SetActive(false);
    // No frame is stepped in between: the glide ends with the deactivation itself.
    EXPECT_FALSE(hand->IsGliding());
}

}  // namespace
