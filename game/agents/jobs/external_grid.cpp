#include "game/agents/jobs/external_grid.h"

namespace Game {

void ExternalGrid::Build(std::span<const ExternalAgentParams> agents, float range) {
    cellsX_ = cellsY_ = 0;
    if (agents.empty() || !(range > 0.f)) return;
    float minX = agents[0].Position.x, maxX = minX, minY = agents[0].Position.y, maxY = minY;
    for (const auto& a : agents) {
        minX = std::min(minX, a.Position.x);
        maxX = std::max(maxX, a.Position.x);
        minY = std::min(minY, a.Position.y);
        maxY = std::max(maxY, a.Position.y);
    }
    // A runaway jelly far away must not blow the grid up: cap its size and let the outer cells
    // collect the stragglers (clamped cells still contain everything within range of them).
    constexpr int kMaxCellsPerAxis = 512;
    float cell = range;
    cellsX_ = std::min(int((maxX - minX) / cell) + 1, kMaxCellsPerAxis);
    cellsY_ = std::min(int((maxY - minY) / cell) + 1, kMaxCellsPerAxis);
    if (int((maxX - minX) / cell) + 1 > kMaxCellsPerAxis ||
        int((maxY - minY) / cell) + 1 > kMaxCellsPerAxis) {
        // Too spread out to grid cheaply: one cell holding everyone is still exact.
        cellsX_ = cellsY_ = 1;
        cell = std::max(maxX - minX, maxY - minY) + 1.f;
    }
    originX_ = minX;
    originY_ = minY;
    inverseCell_ = 1.f / cell;

    const int cells = cellsX_ * cellsY_;
    starts_.assign(size_t(cells) + 1, 0);
    cellOf_.resize(agents.size());
    for (size_t i = 0; i < agents.size(); ++i) {
        int x = std::clamp(CellX(agents[i].Position.x), 0, cellsX_ - 1);
        int y = std::clamp(CellY(agents[i].Position.y), 0, cellsY_ - 1);
        cellOf_[i] = y * cellsX_ + x;
        ++starts_[cellOf_[i] + 1];
    }
    for (int c = 0; c < cells; ++c) starts_[c + 1] += starts_[c];
    items_.resize(agents.size());
    // Counting sort; filling in index order keeps each cell ascending.
    std::vector<int32_t>& cursor = scratchCursor_;
    cursor.assign(starts_.begin(), starts_.end() - 1);
    for (size_t i = 0; i < agents.size(); ++i) items_[cursor[cellOf_[i]]++] = int32_t(i);
}

}  // namespace Game
