#pragma once

#include <cmath>
#include <functional>
#include <variant>

#include "platform/engine/math.h"
#include "platform/tween/tween_options.h"
#include "platform/tween/tween_value.h"

// What a tween animates: each track reads its start when the tween starts and writes the value
// for an eased fraction (which goes past 1 on incremental loops).
namespace Engine::detail {

template <TweenValue T>
struct ValueTrack {
    std::function<T()> get;  // empty when the start is fixed up front (virtual values)
    std::function<void(T)> set;
    T endArg{};  // the end as given; an offset from the start when relative
    T start{};
    T change{};
    bool startFixed = false;  // From() or a virtual value: the start is not read when starting
    bool endFixed = false;    // From(): the end is the value read at that moment

    void Begin(bool relative) {
        if (!startFixed) start = get();
        const T end = relative && !endFixed ? Plus(start, endArg) : endArg;
        change = Minus(end, start);
    }
    void Apply(float e) const { set(Plus(start, Times(change, e))); }
    float Distance() const { return Length(change); }
};

// The alpha channel of a colour; the other channels are read back each time, so they may be
// animated by something else meanwhile.
struct AlphaTrack {
    std::function<Color()> get;
    std::function<void(Color)> set;
    float endArg = 0.f;
    float start = 0.f;
    float change = 0.f;
    bool startFixed = false;
    bool endFixed = false;

    void Begin(bool relative) {
        if (!startFixed) start = get().a;
        const float end = relative && !endFixed ? start + endArg : endArg;
        change = end - start;
    }
    void Apply(float e) const {
        Color c = get();
        c.a = start + change * e;
        set(c);
    }
    float Distance() const { return std::fabs(change); }
};

// An angle in degrees about the view axis.
struct AngleTrack {
    std::function<float()> get;
    std::function<void(float)> set;
    float endArg = 0.f;
    float start = 0.f;
    float change = 0.f;
    RotateMode mode = RotateMode::Fast;
    bool startFixed = false;
    bool endFixed = false;

    void Begin(bool relative) {
        if (!startFixed) start = get();
        const float end = relative && !endFixed ? start + endArg : endArg;
        change = end - start;
        if (mode == RotateMode::Fast) change = std::remainder(change, 360.f);
    }
    void Apply(float e) const { set(start + change * e); }
    float Distance() const { return std::fabs(change); }
};

// A push away from the start that swings back and settles where it began.
struct PunchTrack {
    std::function<Vector3()> get;
    std::function<void(Vector3)> set;
    Vector3 punch;
    Vector3 start;
    int vibrato = 10;        // full swings over the tween
    float elasticity = 1.f;  // how far the swings go past the start, relative to the push

    void Begin(bool /*relative*/) { start = get(); }
    void Apply(float e) const;
    float Distance() const { return punch.Magnitude(); }
};

using Track =
    std::variant<std::monostate, ValueTrack<float>, ValueTrack<Vector2>, ValueTrack<Vector3>,
                 ValueTrack<Color>, AlphaTrack, AngleTrack, PunchTrack>;

}  // namespace Engine::detail
