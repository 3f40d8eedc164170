#include "game/agents/jobs/agent_main_job.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/agents/jobs/cohesion.h"

namespace Game {

using Engine::Vector2;

namespace {
constexpr float kTiny = 0.00001f;
// Groups up to this size keep a table of their pair terms (n x n, 8 bytes each); larger ones
// work every pair out twice instead of holding a table that no cache keeps.
constexpr size_t kMaxPairTable = 256;

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// Unbounded when a range is not a number: then every jelly may count.
float AgentMainJob::ExternalRange(const AgentMainJobSettings& settings) {
    if (!std::isfinite(settings.mergeRange) || !std::isfinite(settings.externalPushRange))
        return std::numeric_limits<float>::infinity();
    return std::max(settings.mergeRange, settings.externalPushRange);
}

// Subtracting a push is adding its negation, so the sum is the same as with -= and +=.
Vector2 AgentMainJob::InternalVelocity(int index) const {
    const Vector2 p = InternalAgents[index].Position;
    Vector2 vi;
    const int n = int(InternalAgents.size());
    for (int j = 0; j < n; ++j)
        if (j != index) vi += CohesionTerm(Settings, InternalAgents[j].Position - p);
    return vi;
}

// Rows whose fast sum is not a finite number are done the plain way, which is the definition.
void AgentMainJob::InternalVelocities(AgentJobScratch& scratch) const {
    const size_t n = InternalAgents.size();
    std::vector<Vector2>& out = scratch.internal;
    if (n > kMaxPairTable) {
        out.resize(n);
        for (size_t i = 0; i < n; ++i) out[i] = InternalVelocity(int(i));
        return;
    }
    CohesionVelocities(Settings, InternalAgents, scratch.cohesion, out);
    for (size_t i = 0; i < n; ++i)
        if (!Finite(out[i])) out[i] = InternalVelocity(int(i));
}

Vector2 AgentMainJob::Centre() const {
    Vector2 sum;
    for (const auto& a : InternalAgents) sum += a.Position;
    return sum / float(InternalAgents.size());
}

void AgentMainJob::AddExternal(Vector2 w, float d, const ExternalAgentParams& e, External& out) {
    const auto& s = Settings;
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
    const Vector2 internal = InternalVelocity(index);
    if (index == 0) GroupCenters[GroupIndex] = Centre();
    External external;
    const Vector2 p = InternalAgents[index].Position;
    for (const auto& e : ExternalAgents) {
        if (e.Id == GroupId) continue;  // an own jelly
        const Vector2 w = p - e.Position;
        AddExternal(w, Length(w), e, external);
    }
    Finish(index, internal, external);
}

void AgentMainJob::Run() {
    for (int i = 0; i < int(InternalAgents.size()); ++i) Execute(i);
}

// Positions do not change during the batch, so the cohesion of every jelly and the centre can be
// worked out before the first velocity is written.
void AgentMainJob::Run(const ExternalGrid& grid, AgentJobScratch& scratch) {
    const int n = int(InternalAgents.size());
    if (n == 0) return;
    InternalVelocities(scratch);
    GroupCenters[GroupIndex] = Centre();
    for (int i = 0; i < n; ++i) {
        const Vector2 p = InternalAgents[i].Position;
        External external;
        for (const ExternalGrid::Near& e : grid.CollectNear(p, GroupId, scratch.near))
            AddExternal(e.offset, std::sqrt(e.squaredDistance), ExternalAgents[e.index], external);
        Finish(i, scratch.internal[size_t(i)], external);
    }
}

}  // namespace Game
