/*
 * Turns a benchmark number into a fixed crowd on the play area. PrepareGameScene stops the selling
 * and merging that would change the crowd and lifts the limits on it, skipping managers that are
 * absent; Build looks the number up and replaces the groups.
 */
#include "game/dev/benchmark_scenes.h"

#include <algorithm>
#include <string>

#include "game/agents/agent_group_manager.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/selling/sell_area_manager.h"
#include "platform/engine/log.h"

namespace Game::BenchmarkScenes {

namespace {

// Matched to SCENES by position: 550 is at index 1 and so gets 12 coloured groups. Reordering one
// list means reordering the other.
constexpr std::array<int, SCENES.size()> COLORED_GROUPS{7, 12, 17, 22, 27, 32};

}  // namespace

std::optional<int> ColoredGroupCount(int scene) {
    const auto it = std::find(SCENES.begin(), SCENES.end(), scene);
    if (it == SCENES.end()) return std::nullopt;
    return COLORED_GROUPS[size_t(it - SCENES.begin())];
}

void PrepareGameScene() {
    if (auto* sell = SellAreaManager::Instance()) sell->StopSell();
    if (auto* manager = AgentGroupManager::Instance()) {
        manager->StopMerge();
        manager->LiftShowLimit();
    }
    if (auto* leveling = AgentLevelingManager::Instance())
        leveling->SetColoringLevel(COLORING_LEVEL);
    if (auto* area = AreaExpandingManager::Instance()) area->SetToMaxAreaExpand();
}

bool Build(int scene) {
    const std::optional<int> colored = ColoredGroupCount(scene);
    if (!colored) {
        Engine::Log::Error("There is no benchmark " + std::to_string(scene) +
                           "; the benchmarks are 450, 550, 650, 750, 850 and 950");
        return false;
    }
    auto* manager = AgentGroupManager::Instance();
    if (!manager) {
        Engine::Log::Error("Benchmark " + std::to_string(scene) + " needs the game scene");
        return false;
    }
    // Reached after both checks, so a wrong number or an absent manager leaves the old crowd
    // standing.
    manager->DestroyAll();
    for (int level : LEVELING_GROUPS) manager->CreateMultipleAgentGroup(level, 1);
    manager->CreateFromPropeller(*colored);
    // For 450 this is 5 levelled plus 7 coloured, 12 groups.
    Engine::Log::Info("Benchmark " + std::to_string(scene) + ": " +
                      std::to_string(LEVELING_GROUPS.size() + size_t(*colored)) + " groups");
    return true;
}

}  // namespace Game::BenchmarkScenes
