#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE__)
#include <xmmintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

// Four floats worked on at once, for the jelly jobs' inner loops. Every operation is the lane-wise
// IEEE one (add, multiply, divide and square root are correctly rounded on every target), so a
// lane gives bit for bit what the same expression gives on a single float. Only GCC and Clang
// are supported; both understand these vector types on every target.
namespace Game::Simd {

using Float4 = float __attribute__((vector_size(16)));
using Mask4 = int32_t __attribute__((vector_size(16)));  // all bits set where true

inline Float4 Load(const float* p) {
    Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store(float* p, Float4 v) {
    std::memcpy(p, &v, sizeof v);
}

// a where the mask is set, b elsewhere.
inline Float4 Select(Mask4 mask, Float4 a, Float4 b) {
    return (Float4)((mask & (Mask4)a) | (~mask & (Mask4)b));
}

inline Float4 Sqrt(Float4 v) {
#if defined(__SSE__)
    return (Float4)_mm_sqrt_ps((__m128)v);
#elif defined(__aarch64__)
    return (Float4)vsqrtq_f32((float32x4_t)v);
#else
    return Float4{std::sqrt(v[0]), std::sqrt(v[1]), std::sqrt(v[2]), std::sqrt(v[3])};
#endif
}

}  // namespace Game::Simd
