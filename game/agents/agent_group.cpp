/*
 * Keeps the jellies that share one id, level and colour, and handles their selection, merging,
 * trimming and release. For the jobs, PrepareForJobs must first refresh the jellies' cached
 * values; GetInternalAgentParams and AppendExternalAgentParams then copy them out, and
 * SetVelocities writes velocities back. Parameters and jellies are matched by index, so the list
 * must not change between reading and writing. Jellies leave through the pool or by joining
 * another group.
 */
#include "game/agents/agent_group.h"

#include "core/audio/audio_controller.h"
#include "core/events/event_handler.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/settings/agent_settings.h"
#include "game/economy/area/camera_manager.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/engine/time.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace Game {

using Events::AgentEvents;
using Events::GameEvents;

namespace {
constexpr float kActivationShare = 0.75f;

AgentSettings SettingsOrDefaults() {
    // Returns a copy, so callers have usable values even when no settings exist.
    const AgentSettings* s = AgentSettings::Get();
    return s ? *s : AgentSettings{};
}
}  // namespace

void AgentGroup::OnEnable() {
    GameEvents::OnAreaExpanded.AddListener(this, &AgentGroup::OnAreaExpanded);
    GameEvents::OnAreaExpandValuesCreated.AddListener(this, &AgentGroup::OnAreaExpanded);
}

void AgentGroup::OnDisable() {
    GameEvents::OnAreaExpanded.RemoveListener(this, &AgentGroup::OnAreaExpanded);
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this, &AgentGroup::OnAreaExpanded);
}

void AgentGroup::Init(int id, int levelingIndex, int coloringIndex,
                      const std::vector<Agent*>& agents, Engine::Transform* parent) {
    // A second call changes nothing, so the first id, level and jellies stay.
    if (_isInitialized) {
        Engine::Log::Error("AgentGroup already initialized!");
        return;
    }
    Id = id;
    LevelingIndex = levelingIndex;
    ColoringIndex = coloringIndex;
    CanSell = LevelingIndex > 0;
    transform().SetParent(parent, true);
    const AgentSettings settings = SettingsOrDefaults();
    for (Agent* agent : agents) {
        agent->Init(*this, settings.meshSize, settings.colliderSize, &transform());
        _internalAgents.push_back(agent);
    }
    // Called once the list is filled, since it walks the list to give each jelly the camera's
    // current mesh.
    OnAreaExpanded();
    CanUsePropeller = true;
    _isInitialized = true;
}

void AgentGroup::OnAreaExpanded() {
    auto* camera = CameraManager::Instance();
    if (!camera) return;
    for (Agent* agent : _internalAgents) agent->SetMesh(camera->SelectedMesh());
}

void AgentGroup::Select(const std::vector<Agent*>& selectedAgents) {
    for (Agent* agent : selectedAgents) agent->Select();
    // The selection marks and this flag must both be set before the masses are worked out. All
    // jellies are recalculated, because the unselected ones change weight too.
    HasInput = true;
    for (Agent* agent : _internalAgents) agent->CalculateMass();
}

void AgentGroup::Unselect() {
    HasInput = false;
    for (Agent* agent : _internalAgents) {
        agent->Deselect();
        agent->CalculateMass();
    }
}

void AgentGroup::SetLevel(int levelIndex) {
    LevelingIndex = levelIndex;
    // ColorControl reads a negative index as colour 0.
    ColoringIndex = -1;
    CanSell = LevelingIndex > 0;
    // The new look ripples through the group, first jelly at once, last after the full duration.
    const float total = SettingsOrDefaults().colorChangeTotalDuration;
    // Five jellies over 0.4 s change at 0, 0.1, 0.2, 0.3 and 0.4 s. A single jelly changes at
    // once, which also avoids dividing by zero.
    const size_t n = _internalAgents.size();
    for (size_t i = 0; i < n; ++i)
        _internalAgents[i]->SetColor(n > 1 ? float(i) / float(n - 1) * total : 0.f);
}

void AgentGroup::AddAgents(const std::vector<Agent*>& newAgents) {
    for (Agent* agent : newAgents) {
        if (std::find(_internalAgents.begin(), _internalAgents.end(), agent) !=
            _internalAgents.end()) {
            Engine::Log::Error(agent->gameObject().name() + " already exists in InternalAgents!");
        } else {
            _internalAgents.push_back(agent);
        }
        // Runs for a duplicate as well: it is not listed twice, but its group and parent are still
        // set.
        agent->ChangeGroup(*this, &transform());
    }
}

void AgentGroup::TransferAllAgentsAndDestroySelf(AgentGroup& otherAgentGroup) {
    // The other group takes the jellies before this list is cleared, and the clearing keeps
    // DestroyGroup from sending them to the pool. It has to be a different group, as this one is
    // destroyed at the end.
    otherAgentGroup.AddAgents(_internalAgents);
    _internalAgents.clear();
    // Listeners receive the id with an empty list. DestroyGroup finds no jellies and so does not
    // raise the event again.
    AgentEvents::OnRemoveAgents.Invoke({Id, &_internalAgents});
    DestroyGroup();
}

void AgentGroup::DestroyGroup() {
    if (!_internalAgents.empty()) {
        for (Agent* agent : _internalAgents) agent->GoPool();
        // Raised after pooling, so the listed jellies no longer have a group when listeners see
        // them.
        AgentEvents::OnRemoveAgents.Invoke({Id, &_internalAgents});
    }
    if (auto* manager = AgentGroupManager::Instance()) manager->RemoveGroup(*this);
    gameObject().runtime().Destroy(gameObject());
}

// Returns how many jellies were removed: 10 with a limit of 7 loses 3 at random and returns 3. A
// limit of 0 or less destroys the whole group and returns 0, as does a limit that needs no
// removal.
int AgentGroup::LimitAgentCount(int agentCountLimit) {
    const int count = AgentCount();
    if (agentCountLimit >= count) return 0;
    const int excess = count - agentCountLimit;
    if (excess >= count) {
        DestroyGroup();
        return 0;
    }
    std::vector<Agent*> removed;
    removed.reserve(excess);
    for (int i = 0; i < excess; ++i) {
        // The count is read anew on each pass because the erase below shortens the list.
        int pick = Engine::Random::Range(0, AgentCount());
        Agent* agent = _internalAgents[pick];
        _internalAgents.erase(_internalAgents.begin() + pick);
        agent->GoPool();
        removed.push_back(agent);
    }
    AgentEvents::OnRemoveAgents.Invoke({Id, &removed});
    return excess;
}

// Flies each jelly to the target and pools it on arrival, then destroys the group object when the
// longest flight ends. Unlike DestroyGroup, it makes no RemoveGroup call and raises no
// OnRemoveAgents.
void AgentGroup::ReleaseAnimation(Engine::Vector3 target, bool shrink) {
    Engine::TweenSequence sequence = Engine::Tweens::Sequence();
    for (Agent* agent : _internalAgents) {
        // The tween moves the jelly now, not the physics.
        agent->StopPhysics();
        float duration = Engine::Random::Range(0.2f, 0.4f);
        sequence.Insert(0.f, Engine::Tweens::Move(agent->transform(), target, duration)
                                 .SetEase(Engine::Ease::Linear)
                                 .OnComplete([agent] { agent->GoPool(); }));
        if (shrink)
            sequence.Insert(0.f, Engine::Tweens::Scale(agent->transform(), 0.1f, duration)
                                     .SetEase(Engine::Ease::Linear));
    }
    // From here the jellies belong to their tweens; job passes and a later DestroyGroup no longer
    // touch them.
    _internalAgents.clear();
    // The group object may be destroyed before the sequence ends, so the callback holds a weak
    // handle and checks it.
    auto self = gameObject().Weak();
    sequence.OnComplete([self] {
        if (Engine::GameObject* object = self.Get()) object->runtime().Destroy(*object);
    });
}

void AgentGroup::SellAnimationAndDestroy(Engine::Vector3 sellAreaPosition) {
    ReleaseAnimation(sellAreaPosition, false);
}

void AgentGroup::ElevatorAnimationAndDestroy(Engine::Vector3 point) {
    ReleaseAnimation(point, true);
}

void AgentGroup::PrepareForJobs() {
    for (Agent* agent : _internalAgents) agent->PrepareForJobs();
}

std::span<InternalAgentParams> AgentGroup::GetInternalAgentParams(float activateHeight) {
    // The buffer is reused, so a returned span holds only until the next call.
    _params.resize(_internalAgents.size());
    for (size_t i = 0; i < _internalAgents.size(); ++i) {
        const Agent& agent = *_internalAgents[i];
        _params[i] = {agent.Position, agent.IsSelected ? 1 : 0, agent.CachedVelocity()};
    }
    // Once activated, a group skips the checks below, and its age and rest time stand still.
    if (IsActivated || _internalAgents.empty()) return _params;

    // Only a group still on its way down looks at its heights and speeds.
    int below = 0;
    float speedSum = 0.f;
    for (const InternalAgentParams& p : _params) {
        if (p.Position.y <= activateHeight) ++below;
        speedSum += p.Velocity.Magnitude();
    }

    const float count = float(_internalAgents.size());
    const float dt = Engine::Time::deltaTime();
    _age += dt;
    // NaN speeds never count as resting.
    _restTime = speedSum / count < kRestSpeed ? _restTime + dt : 0.f;
    // Any one of three conditions is enough: jellies low enough, rest long enough, or sheer age.
    // The share must exceed 0.75, so of 8 jellies 6 are too few and 7 suffice.
    if (float(below) / count > kActivationShare || _restTime >= kRestDuration ||
        _age >= kLatestActivation) {
        if (!IsActivated) KelvraCore::Audio::AudioController::PlaySFX("Land");
        IsActivated = true;
    }
    return _params;
}

void AgentGroup::SetVelocities(std::span<const InternalAgentParams> params) {
    // Stops at the shorter of the two lists, so a changed jelly count cannot index past either
    // end.
    for (size_t i = 0; i < params.size() && i < _internalAgents.size(); ++i)
        _internalAgents[i]->SetVelocity(params[i].Velocity);
}

void AgentGroup::AppendExternalAgentParams(std::vector<ExternalAgentParams>& all) const {
    // Adds to what the list already holds, so several groups can be gathered into one; clearing it
    // is up to the caller.
    for (const Agent* agent : _internalAgents)
        all.push_back({LevelingIndex, ColoringIndex, Id, agent->Position});
}

}  // namespace Game
