/*
 * Answers each merge event, while enabled, with up to three effects built from one measurement of
 * the merged group. The handler first settles whether the level is a record, then finds the
 * group's centre and radius, and passes them to the jellies' ripple, a pooled burst and a pooled
 * line of text. The highest level is the state carried from merge to merge, and it must be seeded
 * before the first comparison. A missing pool costs only its own effect, and a missing manager
 * falls back to white, an empty name or scale 1.
 */
#include "game/agents/visuals/merge_celebration.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/pooling/pooling_system.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/agents/visuals/jelly_visual.h"
#include "game/agents/visuals/merge_burst.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/events/agent_events.h"
#include "game/ui/floating_texts/merge_text.h"
#include "platform/engine/log.h"

namespace Game::Visuals {

namespace {

using Events::AgentEvents;
using KelvraCore::Pooling::PoolingSystem;
using KelvraCore::Pooling::PoolTags;

constexpr Engine::Color kRecordTextColor = Engine::Color::FromBytes(255, 226, 110);

// The effect's pool, or nothing (said once per tag) when its asset is missing: a merge then
// simply goes without it.
bool HasPool(PoolTags tag, bool& reported) {
    // The exchange sets the flag and returns its old value, so only the first miss logs. Each tag
    // needs a flag of its own.
    if (PoolingSystem::PoolsMap().count(tag)) return true;
    if (!std::exchange(reported, true))
        Engine::Log::Error("No " + KelvraCore::Pooling::EnumName(tag) +
                           " pool: merges go without it (is its asset under _Kelvra/Pooling?)");
    return false;
}

// Forces full opacity and moves each channel 45% of the way to 1, so 0.2 becomes 0.56.
Engine::Color TextColorOf(Engine::Color level) {
    // Light enough to read against the dark outline whatever the level's colour.
    return Engine::Color::Lerp({level.r, level.g, level.b, 1.f}, Engine::Color::White(), 0.45f);
}

}  // namespace

void MergeCelebration::OnEnable() {
    AgentEvents::OnAgentGroupMergedInto.AddListener(this,
                                                    &MergeCelebration::OnAgentGroupMergedInto);
}

void MergeCelebration::OnDisable() {
    AgentEvents::OnAgentGroupMergedInto.RemoveListener(this,
                                                       &MergeCelebration::OnAgentGroupMergedInto);
}

// A merge may arrive before Start; it has then seeded already, with its keeper taken into account.
void MergeCelebration::Start() {
    if (!_seeded) Seed(nullptr);
}

// The keeper already carries its new level here, so one is subtracted; otherwise its own merge
// could never be a record. With groups at 2 and 3 and a keeper now at 4, the highest becomes 3 and
// level 4 counts as new. Without a manager it stays -1.
void MergeCelebration::Seed(const AgentGroup* keeper) {
    _seeded = true;
    if (auto* manager = AgentGroupManager::Instance())
        for (const AgentGroup* group : manager->Groups())
            _highestLevelingIndex =
                std::max(_highestLevelingIndex,
                         group == keeper ? group->LevelingIndex - 1 : group->LevelingIndex);
}

void MergeCelebration::OnAgentGroupMergedInto(AgentGroup* keeper) {
    if (!keeper) return;
    if (!_seeded) Seed(keeper);
    const int level = keeper->LevelingIndex;
    // Compared before the highest is raised, and strictly, so reaching the same level again is no
    // record.
    const bool record = level > _highestLevelingIndex;
    _highestLevelingIndex = std::max(_highestLevelingIndex, level);

    // Where the group stands now, and how far it spreads.
    const std::vector<Agent*>& jellies = keeper->InternalAgents();
    // Guards the division by the count below; the level has been recorded by then.
    if (jellies.empty()) return;
    Engine::Vector2 centre;
    for (const Agent* jelly : jellies) centre += jelly->transform().GetPosition().XY();
    centre = centre / float(jellies.size());
    // Needs the finished centre, hence a second pass over the jellies.
    float radius = 0.f;
    for (Agent* jelly : jellies) {
        const float d = Engine::Vector2::Distance(jelly->transform().GetPosition().XY(), centre);
        radius = std::max(radius, d);
        // A jelly 2 units out starts 0.09 s late; from about 5.6 units on the delay stays at 0.25
        // s.
        if (auto* visual = jelly->GetComponent<JellyVisual>())
            visual->Celebrate(std::min(d * RIPPLE_SECONDS_PER_UNIT, RIPPLE_MAX_DELAY),
                              record ? 1.25f : 1.f);
    }

    auto* leveling = AgentLevelingManager::Instance();
    const Engine::Color color = leveling ? leveling->GetColor(level, -1) : Engine::Color::White();
    const std::string name = leveling ? leveling->GetNameOfLevel(level) : std::string{};
    auto* area = AreaExpandingManager::Instance();
    const float scale = area ? area->ScaleFactor() : 1.f;

    if (HasPool(PoolTags::MergeBurstParticle, _reportedNoBurst)) {
        Engine::GameObject& burst = PoolingSystem::GetPoolObject(PoolTags::MergeBurstParticle);
        // A lone jelly has radius 0, so the half unit gives the burst some size. A burst that
        // plays returns itself to the pool; one without the component is returned here.
        if (auto* effect = burst.GetComponent<MergeBurst>())
            effect->Play({centre.x, centre.y, 0.f}, color, radius + 0.5f, record, scale);
        else
            PoolingSystem::ReturnToPool(burst);
    }
    if (!HasPool(PoolTags::MergeText, _reportedNoText)) return;
    Engine::GameObject& line = PoolingSystem::GetPoolObject(PoolTags::MergeText);
    if (auto* text = line.GetComponent<Kelvra::Helpers::MergeText>()) {
        using Kelvra::Helpers::MergeText;
        const std::string levelLine = MergeText::LevelLine(name, level);
        const std::string words = record ? MergeText::RecordLine(levelLine) : levelLine;
        // Above the group, kept inside the play area's width.
        Engine::Vector3 at{centre.x, centre.y + radius * 0.5f + 0.6f * scale, 0.f};
        if (area) {
            const auto& bounds = area->PlayAreaBounds();
            const float half = text->HalfWidth(words, record) * scale;
            const float left = bounds.min().x + half, right = bounds.max().x - half;
            // With bounds from -3 to 3 and a half width of 1, x stays within -2 to 2. A line wider
            // than the area makes left exceed right, which std::clamp does not allow, so it is
            // centred instead.
            at.x = left <= right ? std::clamp(at.x, left, right) : bounds.center.x;
        }
        text->Execute(words, at, record ? kRecordTextColor : TextColorOf(color), record, scale);
    } else {
        PoolingSystem::ReturnToPool(line);
    }
}

}  // namespace Game::Visuals
