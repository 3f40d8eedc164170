#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/selling/sell_area_manager.h"
#include "platform/json/json.h"
#include "platform/render/camera.h"
#include "platform/services/analytics_service.h"
#include "support/headless_game.h"

// Helpers for playing the real game scene around the sell area.
namespace SaleScene {

using Json = Engine::Json::OrderedJson;

inline Engine::Vector2 ScreenOf(Engine::Vector2 world) {
    Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(Engine::Vector3(world));
    return {p.x, p.y};
}

// The analytics calls written so far, oldest first; ClearAnalytics forgets them.
inline std::vector<Json> AnalyticsCalls(const HeadlessGame& game) {
    Engine::Services::AnalyticsService::Instance().Flush();
    std::vector<Json> out;
    std::ifstream in(game.dataDir() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
        if (auto json = Engine::Json::Parse(line)) out.push_back(*json);
    return out;
}
inline void ClearAnalytics(const HeadlessGame& game) {
    Engine::Services::AnalyticsService::Instance().Flush();
    std::ofstream(game.dataDir() / "analytics.jsonl", std::ios::trunc);
}
inline std::vector<Json> Calls(const HeadlessGame& game, const std::string& call,
                               const std::string& typeOrName) {
    std::vector<Json> out;
    for (const Json& j : AnalyticsCalls(game))
        if (j.value("call", "") == call &&
            (j.value("type", "") == typeOrName || j.value("name", "") == typeOrName))
            out.push_back(j);
    return out;
}

// Puts the group's jellies on a grid of columns one unit apart, from (x0, y0) rightwards and
// upwards, and lets it count as settled. Physics picks the new places up on the next step.
inline void Arrange(Game::AgentGroup& group, float x0, float y0, int columns) {
    int i = 0;
    for (Game::Agent* agent : group.InternalAgents()) {
        agent->transform().SetPosition({x0 + float(i % columns), y0 + float(i / columns), 0.f});
        ++i;
    }
    group.IsActivated = true;
}

// How many of the group's jellies stand inside the sell circle.
inline int InsideCircle(Game::AgentGroup& group) {
    auto* sellArea = Game::SellAreaManager::Instance();
    int inside = 0;
    for (Game::Agent* agent : group.InternalAgents()) {
        const Engine::Vector3 p = agent->transform().GetPosition();
        if ((Engine::Vector2{p.x, p.y} - sellArea->SellAreaPosition()).Magnitude() <
            sellArea->SellAreaRadius())
            ++inside;
    }
    return inside;
}

}  // namespace SaleScene
