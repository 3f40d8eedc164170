#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "game/agents/jobs/agent_params.h"

namespace Game {

// A uniform grid over the other groups' jellies, so a jelly only looks at the few that can be in
// range instead of all of them. Neighbours are visited in ascending index order, the order of the
// full list, so sums come out bit for bit as the plain loop's. Buffers are kept between builds.
class ExternalGrid {
public:
    // Cells of `range` on a side: every jelly within range lies in the 3x3 cells around a point.
    void Build(std::span<const ExternalAgentParams> agents, float range);

    // Calls visit(index) for every jelly in the 3x3 cells around p, in ascending index order.
    template <class Visit>
    void ForEachNear(Engine::Vector2 p, std::vector<int32_t>& scratch, Visit&& visit) const {
        if (cellsX_ == 0) return;
        const int cx = CellX(p.x), cy = CellY(p.y);
        scratch.clear();
        for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, cellsY_ - 1); ++y)
            for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, cellsX_ - 1); ++x) {
                const int cell = y * cellsX_ + x;
                scratch.insert(scratch.end(), items_.begin() + starts_[cell],
                               items_.begin() + starts_[cell + 1]);
            }
        std::sort(scratch.begin(), scratch.end());
        for (int32_t index : scratch) visit(index);
    }

private:
    int CellX(float x) const {
        return std::clamp(int(std::floor((x - originX_) * inverseCell_)), -1, cellsX_);
    }
    int CellY(float y) const {
        return std::clamp(int(std::floor((y - originY_) * inverseCell_)), -1, cellsY_);
    }

    float originX_ = 0.f, originY_ = 0.f, inverseCell_ = 1.f;
    int cellsX_ = 0, cellsY_ = 0;
    std::vector<int32_t> cellOf_;  // per agent
    std::vector<int32_t> starts_;  // per cell, into items_ (one extra at the end)
    std::vector<int32_t> items_;   // agent indices, grouped by cell, ascending within a cell
    std::vector<int32_t> scratchCursor_;
};

}  // namespace Game
