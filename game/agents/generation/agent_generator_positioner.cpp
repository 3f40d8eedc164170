/*
 * Lays out points around the origin, with a box that encloses them, and keeps the result by count
 * so a repeated request costs one lookup. The points start on a spiral and are then nudged apart
 * in small steps for a fixed number of passes. _colliderSize is the diameter that decides both
 * what counts as overlap and how far the box reaches past the points.
 */
#include "game/agents/generation/agent_generator_positioner.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kGoldenAngleDegrees = 137.508f;
constexpr int kRelaxPasses = 100;
constexpr float kRelaxStep = 0.01f;
}  // namespace

const AgentGeneratorPositioner::PositionData& AgentGeneratorPositioner::GetSpawnPositions(
    int count) {
    auto it = _positionDataMap.find(count);
    // Map nodes stay put when others are added, so a returned reference survives later requests
    // for other counts.
    if (it == _positionDataMap.end()) it = _positionDataMap.emplace(count, Compute(count)).first;
    return it->second;
}

AgentGeneratorPositioner::PositionData AgentGeneratorPositioner::Compute(int count) const {
    using Engine::Vector3;
    const float r = _colliderSize * 0.5f;
    // With a collider size of 1, r is 0.5 and spacing 0.55, so points 0 and 1 start 0.55 apart and
    // overlap until relaxed.
    const float spacing = r * 1.1f;
    PositionData data;
    auto& p = data.SpawnPositions;
    // A negative count would turn into a huge size_t and make reserve throw.
    p.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        float angle = float(i) * kDegreesToRadians * kGoldenAngleDegrees;
        float radius = spacing * std::sqrt(float(i));
        p.push_back({radius * std::cos(angle), radius * std::sin(angle), 0.f});
    }
    // Push overlapping pairs apart a little, many times; every pair is read afresh so a move
    // made earlier in the pass is seen by the later pairs.
    for (int pass = 0; pass < kRelaxPasses; ++pass)
        for (int a = 0; a < count; ++a)
            for (int b = 0; b < count; ++b) {
                Vector3 delta = p[a] - p[b];
                float d = delta.Magnitude();
                if (d >= 2.f * r) continue;
                // Also covers a == b: the zero direction avoids a division by zero and leaves the
                // point where it is.
                Vector3 u = d <= 0.00001f ? Vector3{} : delta / d;
                p[a] = p[a] + u * kRelaxStep;
                p[b] = p[b] - u * kRelaxStep;
            }
    const float half = _colliderSize * 0.5f;
    // Starting from zero keeps the origin inside the box, even for an empty formation.
    Bounds bounds{};
    for (const auto& o : p) {
        bounds.min = {std::min(bounds.min.x, o.x - half), std::min(bounds.min.y, o.y - half),
                      std::min(bounds.min.z, o.z - half)};
        bounds.max = {std::max(bounds.max.x, o.x + half), std::max(bounds.max.y, o.y + half),
                      std::max(bounds.max.z, o.z + half)};
    }
    data.SpawnBounds = bounds;
    return data;
}

}  // namespace Game
