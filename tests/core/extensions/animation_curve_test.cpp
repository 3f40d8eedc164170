/*
 * Checks curves made of keys, each with a time, a value and an in and out slope, and their plain
 * data form used for JSON. Evaluate() finds the segment around a time and blends its two keys by a
 * cubic; outside the keys it holds the end values. The data tests turn a curve into data and back,
 * and read JSON with fields left out.
 */
#include "core/extensions/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/extensions/animation_curve_extensions.h"
#include "platform/json/json.h"

namespace {

using KelvraCore::Extensions::AnimationCurve;
using KelvraCore::Extensions::Keyframe;
using KelvraCore::Extensions::AnimationCurveExtensions::AnimationCurveData;
using KelvraCore::Extensions::AnimationCurveExtensions::GetAnimationCurveData;

TEST(AnimationCurveTest, HermiteSegmentsAndHeldEnds) {
    // Flat tangents: each segment eases, 3s^2 - 2s^3.
    AnimationCurve ease({{0.f, 0.f, 0.f, 0.f}, {2.f, 10.f, 0.f, 0.f}, {3.f, 4.f, 0.f, 0.f}});
    struct Case {
        float time;
        float value;
    };
    // At time 0.5 the first segment is a quarter done: s = 0.25 gives 0.1875 - 0.03125 = 0.15625,
    // times the rise of 10 is 1.5625. Times before 0 and after 3 return the end values.
    const Case cases[] = {
        {-5.f, 0.f}, {0.f, 0.f},  {0.5f, 1.5625f}, {1.f, 5.f}, {1.5f, 8.4375f},
        {2.f, 10.f}, {2.5f, 7.f}, {3.f, 4.f},      {9.f, 4.f},
    };
    for (const auto& c : cases) EXPECT_NEAR(ease.Evaluate(c.time), c.value, 1e-5f) << c.time;

    // Tangents equal to the chord's slope reproduce the straight line.
    AnimationCurve line({{1.f, 2.f, 3.f, 3.f}, {3.f, 8.f, 3.f, 3.f}});
    // The chord's slope is (8 - 2) / (3 - 1) = 3, so 0.5 after the first key the value is 2 + 1.5
    // = 3.5.
    EXPECT_NEAR(line.Evaluate(1.5f), 3.5f, 1e-5f);
    EXPECT_NEAR(line.Evaluate(2.9f), 7.7f, 1e-5f);

    // The left key's out slope and the right key's in slope shape the segment: value'(0) = 4.
    AnimationCurve slope({{0.f, 0.f, -100.f, 4.f}, {1.f, 0.f, 0.f, 100.f}});
    // So close to the key, value divided by time is nearly the slope there, about 3.99. The -100
    // and 100 face away from the segment and must have no effect.
    EXPECT_NEAR(slope.Evaluate(0.001f) / 0.001f, 4.f, 0.02f);

    // A curve without keys gives 0, and one with a single key gives that key's value even before
    // its time.
    EXPECT_EQ(AnimationCurve().Evaluate(1.f), 0.f);
    EXPECT_EQ(AnimationCurve({{5.f, 7.f, 1.f, 1.f}}).Evaluate(-1.f), 7.f);

    const float inf = std::numeric_limits<float>::infinity();
    // An infinite slope makes a step: the left value holds until the next key instead of being
    // blended.
    AnimationCurve step({{0.f, 1.f, 0.f, inf}, {1.f, 5.f, 0.f, 0.f}});
    EXPECT_EQ(step.Evaluate(0.9f), 1.f);
}

TEST(AnimationCurveTest, KeysStayInTimeOrder) {
    AnimationCurve curve({{2.f, 20.f, 0.f, 0.f}, {0.f, 0.f, 0.f, 0.f}});
    EXPECT_EQ(curve.Keys()[0].time, 0.f);
    // AddKey() returns the place the key ended up in: 1 for time 1, between 0 and 2, and 3 for
    // time 5, at the end.
    EXPECT_EQ(curve.AddKey({1.f, 10.f, 0.f, 0.f}), 1);
    EXPECT_EQ(curve.AddKey({5.f, 50.f, 0.f, 0.f}), 3);
    EXPECT_EQ(curve.Length(), 4);
    EXPECT_NEAR(curve.Evaluate(1.f), 10.f, 1e-5f);
}

TEST(AnimationCurveDataTest, CurveToDataAndBack) {
    AnimationCurveData data;
    data.AddKey(0.f, 1.f, 0.5f, 0.25f);
    data.AddKey(2.f, 3.f, -1.f, 2.f);
    AnimationCurve curve = data.ToAnimationCurve();
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Keys()[1], (Keyframe{2.f, 3.f, -1.f, 2.f}));
    EXPECT_EQ(GetAnimationCurveData(curve), data);
}

TEST(AnimationCurveDataTest, JsonForm) {
    AnimationCurveData data;
    data.AddKey(0.f, 1.5f, 0.f, 2.f);
    EXPECT_EQ(Engine::Json::Serialize(data),
              R"({"keyFramesData":[{"time":0.0,"value":1.5,"inTangent":0.0,"outTangent":2.0}]})");

    AnimationCurveData remote;
    ASSERT_TRUE(Engine::Json::Deserialize(
        R"({"keyFramesData":[{"time":0,"value":1,"inTangent":0,"outTangent":0},{"time":1,"value":3}]})",
        remote));
    ASSERT_EQ(remote.keyFramesData.size(), 2u);
    EXPECT_EQ(remote.keyFramesData[1].value, 3.f);
    EXPECT_EQ(remote.keyFramesData[1].inTangent, 0.f);  // absent: zero
    // With the missing slopes read as zero the segment is a flat ease, and halfway from 1 to 3
    // that is 2.
    EXPECT_NEAR(remote.ToAnimationCurve().Evaluate(0.5f), 2.f, 1e-5f);
}

}  // namespace
