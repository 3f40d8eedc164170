#pragma once

#include <cmath>
#include <concepts>

#include "platform/engine/math.h"

namespace Engine {

// The value types a tween can animate through a getter and a setter.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Color>;

namespace detail {

// The arithmetic a tween needs, for every TweenValue (Color has no operators of its own).
inline float Plus(float a, float b) {
    return a + b;
}
inline Vector2 Plus(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 Plus(Vector3 a, Vector3 b) {
    return a + b;
}
inline Color Plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

inline float Minus(float a, float b) {
    return a - b;
}
inline Vector2 Minus(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector3 Minus(Vector3 a, Vector3 b) {
    return a - b;
}
inline Color Minus(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

inline float Times(float a, float s) {
    return a * s;
}
inline Vector2 Times(Vector2 a, float s) {
    return a * s;
}
inline Vector3 Times(Vector3 a, float s) {
    return a * s;
}
inline Color Times(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

inline float Length(float a) {
    return std::fabs(a);
}
inline float Length(Vector2 a) {
    return a.Magnitude();
}
inline float Length(Vector3 a) {
    return a.Magnitude();
}
inline float Length(Color a) {
    return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a);
}

}  // namespace detail
}  // namespace Engine
