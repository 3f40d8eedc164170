#include "game/agents/jobs/external_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game {

using Engine::Vector2;

namespace {

// Cells are a little larger than range / kReach: a jelly whose rounded distance is within range
// is then never more than kReach cells away from the point, however the cell coordinates round.
// Smaller cells look at fewer jellies that turn out too far, at the price of more cells to visit.
constexpr int kReach = 2;
constexpr float kCellPadding = 1.01f;
// The squared-distance test only throws out jellies that are clearly too far; this margin keeps
// every one whose rounded distance still counts.
constexpr float kFarPadding = 1.001f;
// A runaway jelly far away must not blow the grid up: the cells grow instead.
constexpr int kMaxCellsPerAxis = 512;
// Up to this many found jellies an insertion sort beats the general one.
constexpr size_t kInsertionSortLimit = 24;

bool Finite(Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

void SortByIndex(ExternalGrid::Near* found, size_t count) {
    auto byIndex = [](const ExternalGrid::Near& a, const ExternalGrid::Near& b) {
        return a.index < b.index;
    };
    if (count > kInsertionSortLimit) {
        std::sort(found, found + count, byIndex);
        return;
    }
    for (size_t i = 1; i < count; ++i) {
        ExternalGrid::Near item = found[i];
        size_t j = i;
        for (; j > 0 && byIndex(item, found[j - 1]); --j) found[j] = found[j - 1];
        found[j] = item;
    }
}

}  // namespace

int ExternalGrid::CellOf(float coordinate, float origin, float inverseCell, int cells) {
    const float q = (coordinate - origin) * inverseCell;
    if (!(q >= 0.f)) return -1;
    if (q >= float(cells)) return cells;
    return int(q);
}

void ExternalGrid::Build(std::span<const ExternalAgentParams> agents, float range) {
    const size_t n = agents.size();
    x_.resize(n);
    y_.resize(n);
    id_.resize(n);
    index_.resize(n);
    cellsX_ = cellsY_ = 1;
    everywhere_ = true;
    const bool rangeUsable = range > 0.f && std::isfinite(range);
    farSquared_ = rangeUsable ? (range * kFarPadding) * (range * kFarPadding)
                              : std::numeric_limits<float>::infinity();
    if (n == 0) {
        starts_.assign(2, 0);
        return;
    }

    bool finite = true;
    float minX = agents[0].Position.x, maxX = minX, minY = agents[0].Position.y, maxY = minY;
    for (const auto& a : agents) {
        finite = finite && Finite(a.Position);
        minX = std::min(minX, a.Position.x);
        maxX = std::max(maxX, a.Position.x);
        minY = std::min(minY, a.Position.y);
        maxY = std::max(maxY, a.Position.y);
    }
    const float spanX = maxX - minX, spanY = maxY - minY;
    if (!finite || !rangeUsable || !std::isfinite(spanX) || !std::isfinite(spanY)) {
        // Nothing to bound: one cell holding everyone in order is still exact.
        starts_.assign({0, int32_t(n)});
        for (size_t i = 0; i < n; ++i) {
            x_[i] = agents[i].Position.x;
            y_[i] = agents[i].Position.y;
            id_[i] = agents[i].Id;
            index_[i] = int32_t(i);
        }
        return;
    }

    everywhere_ = false;
    const float cell =
        std::max(range * kCellPadding / kReach, std::max(spanX, spanY) / kMaxCellsPerAxis);
    originX_ = minX;
    originY_ = minY;
    inverseCell_ = 1.f / cell;
    // The same arithmetic as CellOf, so the farthest jelly falls in the last cell.
    cellsX_ = int(spanX * inverseCell_) + 1;
    cellsY_ = int(spanY * inverseCell_) + 1;

    const int cells = cellsX_ * cellsY_;
    starts_.assign(size_t(cells) + 1, 0);
    cell_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const int cx = std::clamp(CellOf(agents[i].Position.x, originX_, inverseCell_, cellsX_), 0,
                                  cellsX_ - 1);
        const int cy = std::clamp(CellOf(agents[i].Position.y, originY_, inverseCell_, cellsY_), 0,
                                  cellsY_ - 1);
        cell_[i] = cy * cellsX_ + cx;
        ++starts_[size_t(cell_[i]) + 1];
    }
    for (int c = 0; c < cells; ++c) starts_[size_t(c) + 1] += starts_[size_t(c)];
    // Counting sort; filling in index order keeps each cell ascending. Each cell's start serves
    // as its cursor and ends up at the next cell's start, so moving them back by one restores them.
    for (size_t i = 0; i < n; ++i) {
        const int32_t at = starts_[size_t(cell_[i])]++;
        x_[size_t(at)] = agents[i].Position.x;
        y_[size_t(at)] = agents[i].Position.y;
        id_[size_t(at)] = agents[i].Id;
        index_[size_t(at)] = int32_t(i);
    }
    for (int c = cells; c > 0; --c) starts_[size_t(c)] = starts_[size_t(c) - 1];
    starts_[0] = 0;
}

// Written without branches on the outcome: every candidate is stored, and only the ones kept
// move the count on.
size_t ExternalGrid::Collect(size_t from, size_t to, Vector2 p, int32_t groupId, Near* out,
                             size_t count) const {
    for (size_t k = from; k < to; ++k) {
        const Vector2 w{p.x - x_[k], p.y - y_[k]};
        const float squared = w.x * w.x + w.y * w.y;
        out[count] = {index_[k], w, squared};
        count += size_t(id_[k] != groupId) & size_t(!(squared > farSquared_));
    }
    return count;
}

std::span<const ExternalGrid::Near> ExternalGrid::CollectNear(Vector2 p, int32_t groupId,
                                                              std::vector<Near>& buffer) const {
    if (x_.empty()) return {};
    if (everywhere_ || !Finite(p)) {
        if (buffer.size() < x_.size()) buffer.resize(x_.size());
        const size_t count = Collect(0, x_.size(), p, groupId, buffer.data(), 0);
        SortByIndex(buffer.data(), count);
        return {buffer.data(), count};
    }
    const int cx = CellOf(p.x, originX_, inverseCell_, cellsX_);
    const int cy = CellOf(p.y, originY_, inverseCell_, cellsY_);
    const int x0 = std::max(cx - kReach, 0), x1 = std::min(cx + kReach, cellsX_ - 1);
    const int y0 = std::max(cy - kReach, 0), y1 = std::min(cy + kReach, cellsY_ - 1);
    if (x0 > x1 || y0 > y1) return {};
    // The cells of a row are neighbours in the cell order: one run of the arrays each.
    size_t runs[2 * (2 * kReach + 1)];
    size_t rows = 0, total = 0;
    for (int y = y0; y <= y1; ++y, ++rows) {
        const size_t row = size_t(y) * size_t(cellsX_);
        runs[2 * rows] = size_t(starts_[row + size_t(x0)]);
        runs[2 * rows + 1] = size_t(starts_[row + size_t(x1) + 1]);
        total += runs[2 * rows + 1] - runs[2 * rows];
    }
    if (buffer.size() < total) buffer.resize(total);
    size_t count = 0;
    for (size_t r = 0; r < rows; ++r)
        count = Collect(runs[2 * r], runs[2 * r + 1], p, groupId, buffer.data(), count);
    SortByIndex(buffer.data(), count);
    return {buffer.data(), count};
}

}  // namespace Game
