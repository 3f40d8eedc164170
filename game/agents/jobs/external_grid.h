#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/agents/jobs/agent_params.h"

namespace Game {

// A uniform grid over the other groups' jellies, so a jelly only looks at the few that can be in
// range instead of all of them. The jellies found come back in ascending index order, the order
// of the full list, so sums over them come out bit for bit as the plain loop's. Built once a
// frame and then only read, so every group's job may query it at the same time. Buffers are
// kept between builds.
class ExternalGrid {
public:
    // A jelly of another group near the point asked about: its index in the list the grid was
    // built over, the offset p - Position and that offset's squared length, computed as the
    // plain loop computes them.
    struct Near {
        int32_t index;
        Engine::Vector2 offset;
        float squaredDistance;
    };

    // `range` is the distance beyond which a jelly changes nothing for another.
    void Build(std::span<const ExternalAgentParams> agents, float range);

    // Every jelly not of group `groupId` that can be within range of p, in ascending index
    // order. It may hold a few a little farther away; it never misses one within range, whatever
    // the rounding of the distance. The result lives in `buffer`, which only ever grows.
    std::span<const Near> CollectNear(Engine::Vector2 p, int32_t groupId,
                                      std::vector<Near>& buffer) const;

private:
    // The cell column or row of a coordinate, -1 or `cells` when it lies outside the grid.
    static int CellOf(float coordinate, float origin, float inverseCell, int cells);
    // Puts the candidates of [from, to) from out[count] on; returns the new count. `out` has room
    // for all of them.
    size_t Collect(size_t from, size_t to, Engine::Vector2 p, int32_t groupId, Near* out,
                   size_t count) const;

    float originX_ = 0.f, originY_ = 0.f, inverseCell_ = 1.f;
    int cellsX_ = 0, cellsY_ = 0;
    bool everywhere_ = false;      // one cell: positions or range the grid cannot bound
    float farSquared_ = 0.f;       // a squared distance above this is surely out of range
    std::vector<int32_t> cell_;    // per agent, while building
    std::vector<int32_t> starts_;  // per cell, into the arrays below (one extra at the end)
    // The agents grouped by cell, ascending within a cell, as parallel arrays.
    std::vector<float> x_, y_;
    std::vector<int32_t> id_, index_;
};

}  // namespace Game
