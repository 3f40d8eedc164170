/*
 * Evaluates a curve of keys by cubic Hermite interpolation. The constructor and AddKey both keep
 * the keys sorted by time, because the binary searches in AddKey and Evaluate depend on that
 * order.
 */
#include "core/extensions/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace KelvraCore::Extensions {
namespace {

bool EarlierThan(float time, const Keyframe& key) {
    return time < key.time;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time, EarlierThan);
    auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    // Finds the first key strictly later than time, so a time exactly on a key makes that key the
    // left one.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time, EarlierThan);
    if (right == keys_.begin()) return keys_.front().value;
    if (right == keys_.end()) return keys_.back().value;
    const Keyframe& k0 = *(right - 1);
    const Keyframe& k1 = *right;
    // An infinite slope marks a step: the left value holds until the next key.
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;

    const float dt = k1.time - k0.time;  // > 0: k0.time <= time < k1.time
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the factor dt. Keys (0, 0) and
    // (2, 4) with flat tangents give 0.5 * 4 = 2 at time 1.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace KelvraCore::Extensions
