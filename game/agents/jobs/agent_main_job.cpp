#include "game/agents/jobs/agent_main_job.h"

#include <algorithm>
#include <cmath>

namespace Game {

using Engine::Vector2;

namespace {
constexpr float kTiny = 0.00001f;

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// value mapped from [from0, from1] to [to0, to1], not clamped.
float Remap(float value, float from0, float from1, float to0, float to1) {
    return (value - from0) / (from1 - from0) * (to1 - to0) + to0;
}
}  // namespace

float AgentMainJob::ExternalRange(const AgentMainJobSettings& settings) {
    return std::max(settings.mergeRange, settings.externalPushRange);
}

Vector2 AgentMainJob::InternalVelocity(int index) {
    const auto& s = Settings;
    const Vector2 p = InternalAgents[index].Position;
    Vector2 vi;
    const int n = int(InternalAgents.size());
    for (int j = 0; j < n; ++j) {
        if (j == index) continue;
        Vector2 w = InternalAgents[j].Position - p;
        float d = Length(w);
        Vector2 u = d <= kTiny ? Vector2{} : w / d;
        if (d < s.internalPushRange) {
            vi -= u * (s.internalPushForce * (1.f - d / s.internalPushRange));
        } else {
            float m = d > s.internalPullRange
                          ? s.minInternalPullForceMultiplier
                          : std::max(s.minInternalPullForceMultiplier,
                                     Remap(d, s.internalPushRange, s.internalPullRange, 1.f,
                                           s.minInternalPullForceMultiplier));
            vi += u * (s.internalPullForce * m);
        }
    }
    if (index == 0) {
        Vector2 sum;
        for (const auto& a : InternalAgents) sum += a.Position;
        GroupCenters[GroupIndex] = sum / float(n);
    }
    return vi;
}

void AgentMainJob::AddExternal(Vector2 p, const ExternalAgentParams& e, External& out) {
    if (e.Id == GroupId) return;  // an own jelly
    const auto& s = Settings;
    Vector2 w = p - e.Position;
    float d = Length(w);
    if (d <= s.mergeRange && e.LevelingIndex == GroupLevelingIndex &&
        e.ColoringIndex == GroupColoringIndex && GroupId < e.Id)
        MergeGroups[GroupIndex] = e.Id;
    if (d > s.externalPushRange) return;
    out.count += 1;
    Vector2 u = d <= kTiny ? Vector2{} : w / d;
    out.velocity += u * ((1.f - d / s.externalPushRange) * s.externalPushForce);
}

void AgentMainJob::Finish(int index, Vector2 internal, const External& external) {
    const auto& s = Settings;
    InternalAgentParams& self = InternalAgents[index];
    const Vector2 p = self.Position;
    Vector2 v = self.Velocity;

    Vector2 input;
    if (GroupIsActivated && GroupHasInput) {
        Vector2 w = InputTargetPosition - p;
        float d = Length(w);
        Vector2 u = d <= kTiny ? Vector2{} : w / d;
        float magnitude = d > s.inputDistanceThreshold
                              ? std::min(d - s.inputDistanceThreshold, s.inputMagnitudeMultiplier)
                              : d / s.inputDistanceThreshold;
        input = u * (s.inputMoveSpeed * magnitude);
        if (self.IsSelected == 0) input = input * s.inputUnselectedMultiplier;
    }

    Vector2 target = internal + external.velocity + input;
    // A falling group speeds up to its terminal speed until enough jellies hold it up.
    if (!GroupHasInput && external.count <= s.gravityExternalAgentThreshold)
        target.y = std::max(v.y + s.gravity, s.gravityLimit);

    float lerp = GroupHasInput ? s.groupHasInputLerpValue : s.groupNoInputLerpValue;
    float t = std::clamp(lerp * DeltaTime, 0.f, 1.f);
    v.x += (target.x - v.x) * t;
    v.y += (target.y - v.y) * t;
    if (!GroupHasInput) v.y = std::min(v.y, s.unselectedAgentVerticalVelocityLimit);

    float limit = GroupHasInput ? s.hasInputVelocityLimit : s.noInputVelocityLimit;
    float speed = Length(v);
    if (speed > limit) v = v / speed * limit;
    self.Velocity = v;
}

void AgentMainJob::Execute(int index) {
    Vector2 internal = InternalVelocity(index);
    External external;
    const Vector2 p = InternalAgents[index].Position;
    for (const auto& e : ExternalAgents) AddExternal(p, e, external);
    Finish(index, internal, external);
}

void AgentMainJob::Execute(int index, const ExternalGrid& grid, std::vector<int32_t>& scratch) {
    Vector2 internal = InternalVelocity(index);
    External external;
    const Vector2 p = InternalAgents[index].Position;
    grid.ForEachNear(p, scratch, [&](int32_t e) { AddExternal(p, ExternalAgents[e], external); });
    Finish(index, internal, external);
}

void AgentMainJob::Run() {
    for (int i = 0; i < int(InternalAgents.size()); ++i) Execute(i);
}

void AgentMainJob::Run(const ExternalGrid& grid, std::vector<int32_t>& scratch) {
    for (int i = 0; i < int(InternalAgents.size()); ++i) Execute(i, grid, scratch);
}

}  // namespace Game
