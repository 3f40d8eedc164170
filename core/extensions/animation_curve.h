#pragma once

#include <vector>

namespace KelvraCore::Extensions {

// One key of a curve: the value at a time and the slopes (value per unit of time) arriving at and
// leaving it.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
    constexpr bool operator==(const Keyframe&) const = default;
};

// A curve through keys kept in time order. Between two keys it follows the cubic Hermite segment
// through both values with the left key's outTangent and the right key's inTangent; before the
// first key and after the last the end values hold. No keys evaluate to 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are put in time order; keys of equal time keep their given order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Inserts in time order, after any keys of the same time; returns the key's index.
    int AddKey(const Keyframe& key);

    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }

    float Evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace KelvraCore::Extensions
