#pragma once

#include <cmath>
#include <optional>

#include "platform/engine/math.h"

namespace Engine::UI {

// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty. UI elements compose these from the
// canvas down to place their rectangles on the screen with scale and rotation.
struct Affine2 {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr Vector2 ApplyVector(Vector2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }

    // This map after the other one: (this * other)(p) = this(other(p)).
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    constexpr float Determinant() const { return a * d - b * c; }
    // The length one local unit has on screen (exact for uniform scale).
    float UniformScale() const { return std::sqrt(std::fabs(Determinant())); }
    // The rotation of the local x axis, degrees counter-clockwise.
    float AngleDegrees() const { return std::atan2(b, a) * 180.f / Mathf::PI; }

    std::optional<Affine2> Inverse() const {
        float det = Determinant();
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine2{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    static constexpr Affine2 Translation(Vector2 t) { return {1.f, 0.f, 0.f, 1.f, t.x, t.y}; }
    // Translate * rotate * scale: the usual placement of a child in its parent.
    static Affine2 TRS(Vector2 translation, float degrees, Vector2 scale) {
        float r = degrees * Mathf::PI / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x,  -sn * scale.y,
                cs * scale.y, translation.x, translation.y};
    }
};

}  // namespace Engine::UI
