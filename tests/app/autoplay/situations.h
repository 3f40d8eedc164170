#pragma once

#include <cmath>
#include <vector>

#include "app/autoplay/snapshot.h"

// Hand-made situations for the built-in player's decisions.
namespace AutoplayTests {

using App::Autoplay::GroupView;
using App::Autoplay::Snapshot;
using Engine::Vector2;

// A settled group of n jellies packed in a disc around the centre, as the game lays them out.
inline GroupView Group(int id, int level, int colour, Vector2 centre, int n = 20) {
    GroupView g;
    g.id = id;
    g.levelingIndex = level;
    g.coloringIndex = level > 0 ? -1 : colour;
    g.center = centre;
    g.activated = true;
    for (int i = 0; i < n; ++i) {
        const float angle = float(i) * 2.39996f;  // golden angle
        const float radius = 0.55f * std::sqrt(float(i));
        g.jellies.push_back(centre + Vector2{radius * std::cos(angle), radius * std::sin(angle)});
    }
    return g;
}

// The first level's tuning: populations 20, 30, ... and a sell circle at the bottom left.
inline Snapshot Situation(std::vector<GroupView> groups, double money = 100.0, int limit = 130) {
    Snapshot s;
    s.inGame = true;
    s.time = 10.0;
    s.money = money;
    s.agentLimit = limit;
    s.populations = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
    s.groups = std::move(groups);
    for (const GroupView& g : s.groups) s.agentCount += g.jellyCount();
    s.sellArea = {true, {-3.f, 1.f}, 1.5f, 3};
    return s;
}

}  // namespace AutoplayTests
