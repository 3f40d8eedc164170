/*
 * Gives the engine small value types for points, turns, tints and screen areas, with arithmetic
 * that returns new values and in-place forms for the vectors. Vector3 takes a Vector2 implicitly
 * and gives one back through XY, so flat and deep coordinates mix freely. Quaternion carries z
 * rotations only through its AngleZ pair, which convert to and from degrees. The type Lerps and
 * the Mathf one differ in whether t is limited, which matters when swapping one for the other.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The engine's plain value types: vectors, quaternions and colours.
namespace Engine {

struct Vector2 {
    float x = 0.f, y = 0.f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Vectors of length 1e-5 or less become zero instead of being divided by a tiny or zero
        // length, so callers may get a result that is not of length 1.
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t is not limited: from 0 to 10, t = 1.5 gives 15.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
    // Left implicit so that a Vector2 can be passed where a Vector3 is expected; it lands on the
    // plane z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 One() { return {1.f, 1.f, 1.f}; }
};
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

struct Vector2Int {
    int32_t x = 0, y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
    int32_t x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vector3Int&) const = default;
};

struct Quaternion {
    // The default w of 1 makes a default quaternion the identity, which Identity() relies on.
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;
    constexpr bool operator==(const Quaternion&) const = default;

    static Quaternion Identity() { return {}; }
    // A rotation about the view axis (z), in degrees.
    static Quaternion AngleZ(float degrees) {
        // A quaternion stores half the angle, hence the division by 360 and not 180: 90 degrees
        // gives h = pi/4, so z and w are both about 0.707.
        float h = degrees * 3.14159265358979f / 360.f;
        return {0.f, 0.f, std::sin(h), std::cos(h)};
    }
    // Undoes AngleZ by doubling the half angle: z = w = 0.707 gives 2 * 45 = 90. Only z and w are
    // read, so a turn about x or y is ignored. The result is not wrapped to a half turn:
    // AngleZ(270) reads back as 270.
    float AngleZDegrees() const { return 2.f * std::atan2(z, w) * 180.f / 3.14159265358979f; }
};

// Four float channels in [0, 1].
struct Color {
    // A default colour is opaque black, not transparent; Clear() is the transparent one.
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1.f}; }
    // From 0xRRGGBB or 0xRRGGBBAA style bytes.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Dividing by 255 maps the full byte range onto both ends exactly: 0 gives 0, 51 gives
        // about 0.2 and 255 gives 1.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // Blends alpha like the other channels and does not limit t, so a t outside [0, 1] can leave
    // the channel range.
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    // Multiplies channel by channel, as for a tint: white leaves the other colour unchanged, and
    // alphas of 0.5 and 0.5 give 0.25.
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    constexpr bool operator==(const Rect&) const = default;
    // All four edges count as inside, so two rectangles sharing an edge both contain the points on
    // it.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}
// std::clamp requires lo <= hi; the behaviour is undefined otherwise.
inline float Clamp(float v, float lo, float hi) {
    return std::clamp(v, lo, hi);
}
// Limits t to [0, 1], unlike the Lerp of the vectors and Color, so the result stays between a and
// b.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Returns the target itself once it is within reach, so repeated calls settle on it without
// overshooting: from 3 towards 10 by 5 gives 8, then 10. maxDelta is expected not to be negative.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace Mathf

}  // namespace Engine
