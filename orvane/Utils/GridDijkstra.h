#pragma once

#include "engine/math/Vector2Int.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orvane {

// Shortest paths on a width x height grid with walls, one step up, down, left or right at a
// time, where a step costs more the farther it lands from the grid's centre, so paths keep
// near the middle. A finder is reused: its buffers and its result belong to it and are
// cleared, not reallocated, at each search; one search at a time.
class GridDijkstra {
public:
    using WallTest = std::function<bool(const engine::Vector2Int&)>;

    // Up, down, left, right: the order in which neighbours are tried.
    static const std::array<engine::Vector2Int, 4> Directions;

    GridDijkstra() = default;

    // The path from `start` to `end`, both included, or empty: when either lies on a wall or
    // outside the grid (a start outside is logged as an error; the grid is not read for cells
    // outside it), when `end` cannot be reached, or when start equals end. The list returned is
    // the finder's own and the next search overwrites it.
    const std::vector<engine::Vector2Int>& FindShortestPath(const engine::Vector2Int& start,
                                                            const engine::Vector2Int& end,
                                                            const WallTest& isWall, int width, int height);
    const std::vector<engine::Vector2Int>& Result() const { return _result; }

private:
    // The cost of entering a cell: 1 plus 0.0095 per column and 0.01 per row from the centre.
    static float GetCost(const engine::Vector2Int& cell, int width, int height);

    // Per cell of the grid, by index x * height + y.
    std::vector<float> _distanceBuffer;
    std::vector<std::int32_t> _previousBuffer; // index of the predecessor, -1 for none
    std::vector<std::uint8_t> _openBuffer;     // wall, unvisited or settled
    // Cells not yet settled, in the order they joined.
    std::vector<std::int32_t> _unvisitedBuffer;
    std::vector<engine::Vector2Int> _neighborsBuffer;
    std::vector<engine::Vector2Int> _result;
};

} // namespace orvane
