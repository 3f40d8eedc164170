#pragma once

#include <tuple>
#include <vector>

#include "core/extensions/animation_curve.h"
#include "platform/json/fields.h"

// Curves as plain data, the form they travel in as JSON in remote values and value tables:
// {"keyFramesData":[{"time":0,"value":1,"inTangent":0,"outTangent":0}]}.
namespace KelvraCore::Extensions::AnimationCurveExtensions {

struct AnimationCurveData {
    struct KeyData {
        float time = 0.f;
        float value = 0.f;
        float inTangent = 0.f;
        float outTangent = 0.f;

        bool operator==(const KeyData&) const = default;
        static constexpr auto JsonFields() {
            using Engine::Json::Field;
            return std::tuple{Field{"time", &KeyData::time}, Field{"value", &KeyData::value},
                              Field{"inTangent", &KeyData::inTangent},
                              Field{"outTangent", &KeyData::outTangent}};
        }
    };

    std::vector<KeyData> keyFramesData;

    // A curve with one key per entry, in list order.
    AnimationCurve ToAnimationCurve() const;
    // Appends a key.
    void AddKey(float time, float value, float inTangent, float outTangent);

    bool operator==(const AnimationCurveData&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Json::Field{"keyFramesData", &AnimationCurveData::keyFramesData}};
    }
};

// One entry per key of the curve, in key order.
AnimationCurveData GetAnimationCurveData(const AnimationCurve& curve);

}  // namespace KelvraCore::Extensions::AnimationCurveExtensions
