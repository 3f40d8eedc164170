#include "game/agents/jobs/cohesion.h"

#include <algorithm>
#include <cmath>

#include "game/agents/jobs/float4.h"

namespace Game {

using Engine::Vector2;
using Simd::Float4;
using Simd::Mask4;

namespace {

constexpr float kTiny = 0.00001f;

// value mapped from [from0, from1] to [to0, to1], not clamped.
float Remap(float value, float from0, float from1, float to0, float to1) {
    return (value - from0) / (from1 - from0) * (to1 - to0) + to0;
}

// CohesionTerm for four offsets, lane by lane the same operations in the same order; both
// branches are worked out and the one the single-float form takes is kept.
void CohesionTerms(const AgentMainJobSettings& s, Float4 wx, Float4 wy, Float4& tx, Float4& ty) {
    const Float4 d = Simd::Sqrt(wx * wx + wy * wy);
    const Mask4 tiny = d <= kTiny;
    const Float4 ux = Simd::Select(tiny, Float4{}, wx / d);
    const Float4 uy = Simd::Select(tiny, Float4{}, wy / d);
    const Float4 push = s.internalPushForce * (1.f - d / s.internalPushRange);
    const Float4 minimum = Float4{} + s.minInternalPullForceMultiplier;
    const Float4 remapped = (d - s.internalPushRange) /
                                (s.internalPullRange - s.internalPushRange) *
                                (s.minInternalPullForceMultiplier - 1.f) +
                            1.f;
    const Float4 near = Simd::Select(minimum < remapped, remapped, minimum);
    const Float4 multiplier = Simd::Select(d > s.internalPullRange, minimum, near);
    const Float4 pull = s.internalPullForce * multiplier;
    const Mask4 pushing = d < s.internalPushRange;
    tx = Simd::Select(pushing, -(ux * push), ux * pull);
    ty = Simd::Select(pushing, -(uy * push), uy * pull);
}

}  // namespace

Vector2 CohesionTerm(const AgentMainJobSettings& s, Vector2 w) {
    const float d = std::sqrt(w.x * w.x + w.y * w.y);
    const Vector2 u = d <= kTiny ? Vector2{} : w / d;
    if (d < s.internalPushRange)
        return -(u * (s.internalPushForce * (1.f - d / s.internalPushRange)));
    const float m = d > s.internalPullRange
                        ? s.minInternalPullForceMultiplier
                        : std::max(s.minInternalPullForceMultiplier,
                                   Remap(d, s.internalPushRange, s.internalPullRange, 1.f,
                                         s.minInternalPullForceMultiplier));
    return u * (s.internalPullForce * m);
}

// Row i of the table holds what every jelly adds to jelly i; column i is its negation. Jelly i's
// sum over its row in ascending order is therefore minus the sum down its column, and the column
// sums of four neighbouring jellies are read as four lanes of each row.
void CohesionVelocities(const AgentMainJobSettings& s, std::span<const InternalAgentParams> agents,
                        CohesionTable& table, std::vector<Vector2>& out) {
    const size_t n = agents.size();
    out.resize(n);
    if (n == 0) return;
    // Rows are at least n + 3 wide, so four lanes starting at any column stay in their row.
    const size_t stride = (n + 6) & ~size_t{3};
    table.x.assign(stride, 0.f);
    table.y.assign(stride, 0.f);
    for (size_t i = 0; i < n; ++i) {
        table.x[i] = agents[i].Position.x;
        table.y[i] = agents[i].Position.y;
    }
    // Three spare rows take the mirrored lanes past the last jelly.
    table.termX.resize((n + 3) * stride);
    table.termY.resize((n + 3) * stride);
    float* termX = table.termX.data();
    float* termY = table.termY.data();

    for (size_t i = 0; i < n; ++i) {
        float* rowX = termX + i * stride;
        float* rowY = termY + i * stride;
        rowX[i] = 0.f;
        rowY[i] = 0.f;
        for (size_t j = i + 1; j < n; j += 4) {
            Float4 tx, ty;
            CohesionTerms(s, Simd::Load(&table.x[j]) - table.x[i],
                          Simd::Load(&table.y[j]) - table.y[i], tx, ty);
            Simd::Store(rowX + j, tx);
            Simd::Store(rowY + j, ty);
            for (size_t k = 0; k < 4; ++k) {
                termX[(j + k) * stride + i] = -tx[k];
                termY[(j + k) * stride + i] = -ty[k];
            }
        }
    }

    for (size_t i = 0; i < n; i += 4) {
        Float4 sumX{}, sumY{};
        for (size_t j = 0; j < n; ++j) {
            sumX -= Simd::Load(termX + j * stride + i);
            sumY -= Simd::Load(termY + j * stride + i);
        }
        const size_t lanes = std::min<size_t>(4, n - i);
        for (size_t k = 0; k < lanes; ++k) out[i + k] = {sumX[k], sumY[k]};
    }
}

}  // namespace Game
