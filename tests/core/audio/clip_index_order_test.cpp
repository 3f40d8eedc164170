/*
 * Checks how the index of the next sound is chosen for each play order, by starting from Reset()
 * and feeding each result of Next() back in.
 */
#include "core/audio/clip_index_order.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace KelvraCore::Audio;

std::vector<int> Sequence(ClipPlayOrder order, int n, int count) {
    std::vector<int> out;
    // Reset() gives a place just outside the list, so the first Next() lands on an end: -1 leads
    // to 0 in order, and 3 leads to 2 in reverse.
    int index = ClipIndexOrder::Reset(order, n);
    for (int i = 0; i < count; ++i) out.push_back(index = ClipIndexOrder::Next(order, index, n));
    return out;
}

TEST(ClipIndexOrderTest, InOrderAndReverseWalkTheListAndWrap) {
    EXPECT_EQ(Sequence(ClipPlayOrder::InOrder, 3, 5), (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(Sequence(ClipPlayOrder::Reverse, 3, 5), (std::vector<int>{2, 1, 0, 2, 1}));
    EXPECT_EQ(ClipIndexOrder::Reset(ClipPlayOrder::InOrder, 3), -1);
    EXPECT_EQ(ClipIndexOrder::Reset(ClipPlayOrder::Reverse, 3), 3);
}

TEST(ClipIndexOrderTest, RandomOfOneIsAlwaysTheFirstOfTwoAlternatesAndNeverRepeats) {
    for (int i : Sequence(ClipPlayOrder::Random, 1, 20)) EXPECT_EQ(i, 0);
    const auto two = Sequence(ClipPlayOrder::Random, 2, 20);
    for (size_t i = 1; i < two.size(); ++i) EXPECT_NE(two[i], two[i - 1]);
    // 400 draws make it practically certain that each of the five indices turns up, so the check
    // does not fail by chance.
    const auto five = Sequence(ClipPlayOrder::Random, 5, 400);
    std::set<int> seen(five.begin(), five.end());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
    for (size_t i = 1; i < five.size(); ++i) EXPECT_NE(five[i], five[i - 1]);
}

}  // namespace
