/*
 * Takes one FingerSlots through a run of presses and releases, where each expected id depends on
 * those the earlier calls left in use.
 */
#include "platform/host/finger_slots.h"

#include <gtest/gtest.h>

namespace {

using Engine::FingerSlots;

TEST(FingerSlotsTest, LowestFreeIdFromOneAndPerDevice) {
    FingerSlots slots;
    EXPECT_EQ(slots.Press({1, 500}), 1);
    EXPECT_EQ(slots.Press({1, 501}), 2);
    EXPECT_EQ(slots.Press({2, 500}), 3) << "the same finger number on another device";
    EXPECT_EQ(slots.Press({1, 500}), 1) << "pressing again keeps the id";
    EXPECT_EQ(slots.Release({1, 500}), 1);
    EXPECT_EQ(slots.Find({1, 500}), -1);
    EXPECT_EQ(slots.Release({1, 500}), -1);
    EXPECT_EQ(slots.Press({1, 9}), 1);
    EXPECT_EQ(slots.Find({2, 500}), 3);
    // The ids stand in the order of pressing, so the reused 1 comes last.
    EXPECT_EQ(slots.Ids(), (std::vector<int>{2, 3, 1}));
    slots.Clear();
    EXPECT_TRUE(slots.Ids().empty());
}

}  // namespace
