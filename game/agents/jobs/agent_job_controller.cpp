/*
 * Runs the per-frame pipeline for the jelly groups: cache their state, compute movement in
 * parallel, apply it, find candidates, then act on them. _agentGroups, _internals, _centres and
 * _mergeTable share one index per group, and that match must hold from the caching until the last
 * check. The checks fill candidate lists; the controls then hand a group to the manager, elevator
 * or propeller and note its id in _blocked. Groups enter and leave through agent events, and the
 * end of the level stops checks and merges while movement goes on.
 */
#include "game/agents/jobs/agent_job_controller.h"

#include <algorithm>

#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/jobs/agent_job_scratch.h"
#include "game/agents/jobs/agent_main_job_setup.h"
#include "game/agents/jobs/elevator_job.h"
#include "game/agents/jobs/propeller_job.h"
#include "game/agents/jobs/sell_job.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/dev/creative_menu.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/economy/selling/sell_area_tip.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"
#include "platform/engine/runtime.h"
#include "platform/jobs/parallel_for.h"

namespace Game {

using Events::AgentEvents;
using Events::GameEvents;

namespace {

// A dragged group is taken once this many of its jellies are within reach of the elevator, whose
// reach grows with the play area.
constexpr float kElevatorMinAgentCount = 3.f;
constexpr float kElevatorRadius = 3.f;
// A falling group is caught by a propeller point that this many of its jellies touch.
constexpr int32_t kPropellerMinAgentCount = 3;

// A linear search is enough: one frame blocks at most five ids, two from a merge and one from each
// other control.
bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

AgentGroup* GroupOf(AgentGroup* candidate) {
    return candidate;
}
AgentGroup* GroupOf(const std::pair<AgentGroup*, int>& candidate) {
    return candidate.first;
}

// The first candidate whose group no earlier control took this frame, now taken; null if none.
template <class Candidate>
const Candidate* TakeFirstFree(const std::vector<Candidate>& candidates,
                               std::vector<int32_t>& blocked) {
    // The result points into candidates, so it holds only while that vector is unchanged. With ids
    // 4, 7 and 9 and 4 already blocked, 7 is returned and becomes blocked.
    for (const Candidate& c : candidates) {
        const int32_t id = GroupOf(c)->Id;
        if (Contains(blocked, id)) continue;
        blocked.push_back(id);
        return &c;
    }
    return nullptr;
}

}  // namespace

void AgentJobController::Awake() {
    const AgentSettings settings = AgentSettings::Get() ? *AgentSettings::Get() : AgentSettings{};
    // The wait between merges outlasts the colour change by a margin: a duration of 0.5 gives 0.55
    // seconds.
    _mergeRate = settings.colorChangeTotalDuration + 0.05f;
    _agentMainJobSettings = settings.agentMainJobSettings;
}

void AgentJobController::OnEnable() {
    GameEvents::OnLevelCompleted.AddListener(this, &AgentJobController::OnLevelCompleted);
    AgentEvents::OnAddAgentGroup.AddListener(this, &AgentJobController::OnAddGroup);
    AgentEvents::OnRemoveAgentGroup.AddListener(this, &AgentJobController::OnRemoveGroup);
}

void AgentJobController::OnDisable() {
    GameEvents::OnLevelCompleted.RemoveListener(this, &AgentJobController::OnLevelCompleted);
    AgentEvents::OnAddAgentGroup.RemoveListener(this, &AgentJobController::OnAddGroup);
    AgentEvents::OnRemoveAgentGroup.RemoveListener(this, &AgentJobController::OnRemoveGroup);
}

void AgentJobController::OnAddGroup(AgentGroup* group) {
    // The order of arrival becomes the group order, which also decides who comes first among
    // candidates.
    _agentGroups.push_back(group);
}

void AgentJobController::OnRemoveGroup(AgentGroup* group) {
    _agentGroups.erase(std::remove(_agentGroups.begin(), _agentGroups.end(), group),
                       _agentGroups.end());
}

void AgentJobController::ExecuteJobs() {
    const size_t n = _agentGroups.size();
    if (n == 0) return;
    for (AgentGroup* g : _agentGroups) g->PrepareForJobs();

    auto* manager = AgentGroupManager::Instance();
    // -1 means no partner; other values are group ids, not indices. The manager's defaults are
    // copied only when their count equals n, as entry i must belong to group i.
    _mergeTable.assign(n, -1);
    if (manager && manager->DefaultMergeGroups().size() == n)
        std::copy(manager->DefaultMergeGroups().begin(), manager->DefaultMergeGroups().end(),
                  _mergeTable.begin());
    _centres.assign(n, {});

    // One shared picture of the play area, taken before any group moves.
    auto* area = AreaExpandingManager::Instance();
    const float activateHeight = area ? area->AgentGroupsActivateHeight() : 0.f;
    _allAgents.clear();
    _internals.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // A span rather than a copy, so what a job writes is what SetVelocities and the checks
        // read later.
        _internals[i] = _agentGroups[i]->GetInternalAgentParams(activateHeight);
        _agentGroups[i]->AppendExternalAgentParams(_allAgents);
    }
    // Needs the complete list of agents, so it comes after the loop and before the jobs.
    _grid.Build(_allAgents, AgentMainJob::ExternalRange(_agentMainJobSettings));

    const AgentMainJobFrame frame{Engine::Time::deltaTime(), _agentMainJobSettings, _centres,
                                  _allAgents, _mergeTable};
    // Every group writes only its own buffers, merge slot and centre.
    Engine::Jobs::ParallelFor(0, n, 1, [&](size_t i) {
        thread_local AgentJobScratch scratch;  // reused by each worker thread
        AgentMainJobGroup group = AgentMainJobGroup::Of(*_agentGroups[i]);
        // Changes this job's copy alone: once the level is over a held group moves as if released,
        // while its own HasInput stays as it was.
        group.HasInput = group.HasInput && !_isGameOver;
        MakeAgentMainJob(frame, i, group, _internals[i]).Run(_grid, scratch);
    });
    for (size_t i = 0; i < n; ++i) {
        _agentGroups[i]->SetVelocities(_internals[i]);
        _agentGroups[i]->SetCenter(_centres[i]);
    }

    // The checks come before the first control, because selling or merging can raise the events
    // that edit _agentGroups and shift its indices against _internals and _centres.
    SaleChecks();
    ElevatorChecks();
    PropellerChecks();

    _blocked.clear();
    // Merging goes first, so a group that has just merged isn't also sold, collected or caught in
    // the same frame.
    MergeControl(_blocked);
    SaleControl(_blocked);
    ElevatorControl(_blocked);
    PropellerControl(_blocked);
}

void AgentJobController::SaleChecks() {
    // Emptied before the early exits, so SaleControl can't act on candidates of an earlier frame.
    _saleCandidates.clear();
    if (_isGameOver) return;
    auto* sellArea = SellAreaManager::Instance();
    if (!sellArea || !sellArea->CanSell()) return;
    const Engine::Vector2 position = sellArea->SellAreaPosition();
    for (size_t i = 0; i < _agentGroups.size() && i < _internals.size(); ++i) {
        AgentGroup& g = *_agentGroups[i];
        if (!g.IsActivated || !g.CanSell) continue;
        if (g.HasInput) {
            // Never sold while held: the player sees what it would earn instead.
            if (auto* tip = SellAreaTip::Instance())
                tip->TipControl((_centres[i] - position).Magnitude(), g.LevelingIndex);
            continue;
        }
        // A member shared by all rounds, so it is reset for each group; the job reports its count
        // here through a one-element span.
        _inSellAreaCount = 0;
        SellJob job;
        job.InternalAgents = _internals[i];
        job.SellAreaPosition = position;
        job.SellAreaRadius = sellArea->SellAreaRadius();
        job.SellAreaMinAgentCount = sellArea->MinAgentCount();
        job.InternalAgentsInSellAreaCount = std::span<int32_t>(&_inSellAreaCount, 1);
        job.Run();
        if (_inSellAreaCount >= sellArea->MinAgentCount()) _saleCandidates.push_back(&g);
    }
}

void AgentJobController::SaleControl(std::vector<int32_t>& blocked) {
    if (_saleCandidates.empty()) return;
    auto* creative = CreativeMenu::Instance();
    if (creative && creative->IsEnabled() && !creative->CanSellJellies) return;
    auto* manager = AgentGroupManager::Instance();
    if (!manager) return;
    if (auto* taken = TakeFirstFree(_saleCandidates, blocked)) manager->SellGroup(**taken);
}

void AgentJobController::ElevatorChecks() {
    _elevatorCandidates.clear();
    const ElevatorHook* elevator = _elevator.Get();
    if (_isGameOver || !elevator || !elevator->IsElevatorActive()) return;
    auto* area = AreaExpandingManager::Instance();
    // With a scale factor of 1.5 the reach is 4.5; without an area manager it stays 3.
    const float radius = (area ? area->ScaleFactor() : 1.f) * kElevatorRadius;
    const Engine::Vector2 collectPoint = elevator->GetCollectPoint();
    for (size_t i = 0; i < _agentGroups.size() && i < _internals.size(); ++i) {
        AgentGroup& g = *_agentGroups[i];
        // The reverse of a sale: a group qualifies while it is held, and must match the wished
        // level and colour exactly.
        if (!g.IsActivated || !g.HasInput) continue;
        if (g.LevelingIndex != elevator->CurrentWishLevelingIndex() ||
            g.ColoringIndex != elevator->CurrentWishColoringIndex())
            continue;
        int32_t inElevator = 0;
        ElevatorJob job;
        job.InternalAgents = _internals[i];
        job.ElevatorPosition = collectPoint;
        job.ElevatorRadius = radius;
        job.ElevatorMinAgentCount = kElevatorMinAgentCount;
        job.InternalAgentsInElevatorCount = std::span<int32_t>(&inElevator, 1);
        job.Run();
        // Counted per group: two groups with two jellies each in reach give no candidate.
        if (float(inElevator) >= kElevatorMinAgentCount) _elevatorCandidates.push_back(&g);
    }
}

void AgentJobController::ElevatorControl(std::vector<int32_t>& blocked) {
    ElevatorHook* elevator = _elevator.Get();
    if (!elevator) return;
    if (auto* taken = TakeFirstFree(_elevatorCandidates, blocked)) elevator->Collect(**taken);
}

void AgentJobController::PropellerChecks() {
    _propellerCandidates.clear();
    const PropellerHook* propeller = _propeller.Get();
    if (_isGameOver || !propeller || !propeller->IsPropellerActivated()) return;
    float radius = 0.f;
    _propellerPoints.clear();
    propeller->GetPointValues(_propellerPoints, radius);
    for (size_t i = 0; i < _agentGroups.size() && i < _internals.size(); ++i) {
        AgentGroup& g = *_agentGroups[i];
        // Candidates here are not activated, while those of the sale and the elevator are, and
        // those two differ in HasInput. No group can be in two lists as long as these flags hold
        // still during the checks.
        if (g.IsActivated || !g.CanUsePropeller || g.HasInput || g.LevelingIndex != 0) continue;
        // One counter per point, reset for each group. The selected index is stored with the group
        // because SetResults is told which point caught it.
        _propellerCounts.assign(_propellerPoints.size(), 0);
        PropellerJob job;
        job.InternalAgents = _internals[i];
        job.PropellerRadius = radius;
        job.PropellerPoints = _propellerPoints;
        job.InternalAgentsInPropellerCount = _propellerCounts;
        job.Run();
        const int point = PropellerJob::SelectedPoint(_propellerCounts, kPropellerMinAgentCount);
        if (point >= 0) _propellerCandidates.emplace_back(&g, point);
    }
}

void AgentJobController::PropellerControl(std::vector<int32_t>& blocked) {
    PropellerHook* propeller = _propeller.Get();
    if (!propeller) return;
    if (auto* taken = TakeFirstFree(_propellerCandidates, blocked))
        propeller->SetResults(*taken->first, taken->second);
}

void AgentJobController::MergeControl(std::vector<int32_t>& blocked) {
    if (_isGameOver) return;
    const float now = Engine::Time::time();
    // With a rate of 0.55 and the last merge at 9.6, a frame at 10.0 is too early and one at 10.2
    // may merge.
    if (now - _lastMergeTime < _mergeRate) return;
    auto* manager = AgentGroupManager::Instance();
    auto* leveling = AgentLevelingManager::Instance();
    if (!manager || !leveling) return;
    auto isBlocked = [&](int32_t id) { return Contains(blocked, id); };
    for (size_t i = 0; i < _agentGroups.size() && i < _mergeTable.size(); ++i) {
        const int32_t id = _mergeTable[i];
        if (id < 0 || isBlocked(id)) continue;
        AgentGroup& g = *_agentGroups[i];
        // With a highest leveling index of 5, a group at 5 is skipped while one at 4 may still
        // merge.
        if (isBlocked(g.Id) || g.LevelingIndex >= leveling->MaxLevelingIndex()) continue;
        AgentGroup* partner = manager->GetGroupWithId(id);
        // Two groups merge only once both have landed: a group still falling past another would
        // otherwise merge in mid-air, where the player never sees the two meet.
        if (!partner || !g.IsActivated || !partner->IsActivated) continue;
        // Time and ids are recorded before the call, as g may no longer exist after it. Returning
        // at once also ends the loop before it reads a list the merge may have changed.
        _lastMergeTime = now;
        blocked.push_back(g.Id);
        blocked.push_back(id);
        manager->MergeGroups(g, *partner);
        return;  // one merge per frame
    }
}

}  // namespace Game
