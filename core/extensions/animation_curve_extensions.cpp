/*
 * Converts curves to and from plain key lists, copying the four numbers of each key.
 */
#include "core/extensions/animation_curve_extensions.h"

namespace KelvraCore::Extensions::AnimationCurveExtensions {

AnimationCurve AnimationCurveData::ToAnimationCurve() const {
    std::vector<Keyframe> keys;
    keys.reserve(keyFramesData.size());
    for (const KeyData& k : keyFramesData)
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    // The constructor sorts by time, so entries at times 2, 0, 1 become keys at 0, 1, 2.
    return AnimationCurve(std::move(keys));
}

// Appends without sorting, so the list can stay out of time order until ToAnimationCurve builds a
// curve.
void AnimationCurveData::AddKey(float time, float value, float inTangent, float outTangent) {
    keyFramesData.push_back({time, value, inTangent, outTangent});
}

AnimationCurveData GetAnimationCurveData(const AnimationCurve& curve) {
    AnimationCurveData data;
    data.keyFramesData.reserve(curve.Keys().size());
    for (const Keyframe& k : curve.Keys())
        data.keyFramesData.push_back({k.time, k.value, k.inTangent, k.outTangent});
    return data;
}

}  // namespace KelvraCore::Extensions::AnimationCurveExtensions
