#pragma once

// The frame benchmark's scenes, shared with the physics benchmark's game crowd:
//   - the developer benchmark scenes 450 to 950: one group each of leveling indices 1, 2, 4, 6
//     and 8, then K coloured level-0 groups, dropped one after another at the rate a player can
//     buy them, as a tray fills in play;
//   - crowds of 5,000 and 20,000 jellies in groups of 20, in a play area sized to hold them,
//     laid out in rows of groups on the floor (dropping them would take minutes of frames).
// Merging and selling are stopped, so that the scene stays the same while it is measured.

#include <utility>

#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/dev/benchmark_scenes.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/selling/sell_area_manager.h"
#include "platform/engine/runtime.h"

namespace Bench {

inline constexpr int kCrowd = 1000;  // scene arguments from here on are crowds

// A crowd needs room: the level's last expansion step is followed by one that holds it.
inline void MakeRoomFor(Game::AreaExpandingManager& area, int jellies) {
    Game::AreaExpandingDataSet steps = area.DataSet();
    steps.areaExpandingValues.push_back({jellies});
    area.Init(std::move(steps));
}

// Rows of groups from the floor up, each group moved as a whole to its cell.
inline void LayOutInRows(Game::AgentGroupManager& manager, const Game::AreaExpandingManager& area) {
    constexpr float kPitch = 6.f;  // a group of 20 is about 5 units across
    const auto& bounds = area.PlayAreaBounds();
    Engine::Vector2 cell{bounds.min().x + kPitch * 0.5f, bounds.min().y + kPitch * 0.5f};
    for (Game::AgentGroup* group : manager.Groups()) {
        if (cell.x > bounds.max().x - kPitch * 0.5f)
            cell = {bounds.min().x + kPitch * 0.5f, cell.y + kPitch};
        const auto& agents = group->InternalAgents();
        Engine::Vector2 centre;
        for (Game::Agent* a : agents) centre = centre + a->transform().GetPosition().XY();
        centre = centre * (1.f / float(agents.size()));
        for (Game::Agent* a : agents) {
            Engine::Vector2 p = a->transform().GetPosition().XY() - centre + cell;
            a->transform().SetPosition({p.x, p.y, 0.f});
        }
        cell.x += kPitch;
    }
}

// Builds scene `arg` in the running game and lets it settle.
inline void BuildScene(Engine::Runtime& runtime, int arg) {
    constexpr int kSettleFrames = 8 * 60;
    if (arg < kCrowd) {
        // The scene exactly as the game's cheats build it.
        Game::BenchmarkScenes::PrepareGameScene();
        Game::BenchmarkScenes::Build(arg);
    } else {
        auto* area = Game::AreaExpandingManager::Instance();
        MakeRoomFor(*area, arg);
        area->SetToMaxAreaExpand();
        auto* manager = Game::AgentGroupManager::Instance();
        manager->StopMerge();
        Game::SellAreaManager::Instance()->StopSell();
        for (int i = 0; i < arg / 20; ++i) manager->CreateMultipleAgentGroup(0, 1);
        LayOutInRows(*manager, *area);
    }
    for (int i = 0; i < kSettleFrames; ++i) runtime.Step(0.f, false);
}

}  // namespace Bench
