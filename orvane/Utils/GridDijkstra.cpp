/*
 * Runs Dijkstra's algorithm over a grid flattened into one index per cell. A search marks the open
 * cells, then repeatedly settles the nearest unvisited one and offers its neighbours a cheaper way
 * in, recording where each was reached from. The path is read backwards along those records from
 * the end and then reversed. The nearest cell is found by scanning a list, so time can grow with
 * the square of the number of open cells.
 */
#include "orvane/Utils/GridDijkstra.h"

#include "engine/core/Debug.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <string>

using engine::Vector2Int;

namespace orvane {

namespace {
constexpr std::uint8_t kWall = 0;
constexpr std::uint8_t kUnvisited = 1;
constexpr std::uint8_t kSettled = 2;
} // namespace

const std::array<Vector2Int, 4> GridDijkstra::Directions = {Vector2Int(0, 1), Vector2Int(0, -1),
                                                            Vector2Int(-1, 0), Vector2Int(1, 0)};

// The centre uses integer halves, so a 5 x 5 grid has it at (2, 2), and entering (0, 4) costs (2 *
// 0.95 + 2) * 0.01 + 1 = 1.039. Costs must stay positive, because a settled cell is never
// revisited.
float GridDijkstra::GetCost(const Vector2Int& cell, int width, int height) {
    const int cx = width / 2;
    const int cy = height / 2;
    return ((static_cast<float>(std::abs(cell.x - cx)) * 0.95f + static_cast<float>(std::abs(cell.y - cy))) *
            0.01f) +
           1.0f;
}

const std::vector<Vector2Int>& GridDijkstra::FindShortestPath(const Vector2Int& start, const Vector2Int& end,
                                                              const WallTest& isWall, int width, int height) {
    // Cleared before the early returns, so a refused search leaves an empty result, not the
    // previous path.
    _unvisitedBuffer.clear();
    _neighborsBuffer.clear();
    _result.clear();
    // A negative size would turn into a huge cell count below. With a size of zero no start is
    // inside, so the divisions by height are never reached.
    width = std::max(width, 0);
    height = std::max(height, 0);
    auto inside = [&](const Vector2Int& c) { return c.x >= 0 && c.x < width && c.y >= 0 && c.y < height; };
    // With height 5, cell (2, 3) is 13; 13 / 5 and 13 % 5 give it back.
    auto index = [&](const Vector2Int& c) { return c.x * height + c.y; };

    // The wall test is only ever asked about cells of the grid.
    if (!inside(start)) {
        engine::Debug::LogError("Start (" + std::to_string(start.x) + ", " + std::to_string(start.y) +
                                ") doesn't have valid coordinates.");
        return _result;
    }
    // An end on a wall needs no test here: it never becomes unvisited, gets no predecessor and so
    // yields an empty path.
    if (!inside(end) || isWall(start)) return _result;

    const std::size_t cells = std::size_t(width) * std::size_t(height);
    _distanceBuffer.assign(cells, FLT_MAX);
    _previousBuffer.assign(cells, -1);
    _openBuffer.assign(cells, kWall);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const Vector2Int cell(x, y);
            if (isWall(cell)) continue;
            _openBuffer[std::size_t(index(cell))] = kUnvisited;
            _unvisitedBuffer.push_back(index(cell));
        }
    _distanceBuffer[std::size_t(index(start))] = 0.0f;

    while (!_unvisitedBuffer.empty()) {
        // A linear scan in joining order; ties go to the earliest cell.
        std::size_t best = 0;
        for (std::size_t i = 1; i < _unvisitedBuffer.size(); ++i)
            if (_distanceBuffer[std::size_t(_unvisitedBuffer[i])] <
                _distanceBuffer[std::size_t(_unvisitedBuffer[best])])
                best = i;
        const std::int32_t currentIndex = _unvisitedBuffer[best];
        const float currentDistance = _distanceBuffer[std::size_t(currentIndex)];
        // The nearest remaining cell was never reached, so neither were the others.
        if (currentDistance == FLT_MAX) break;
        // Erasing in place keeps the list's order, on which the tie rule depends; swapping with
        // the last element would change the chosen paths.
        _unvisitedBuffer.erase(_unvisitedBuffer.begin() + std::ptrdiff_t(best));
        _openBuffer[std::size_t(currentIndex)] = kSettled;
        const Vector2Int current(currentIndex / height, currentIndex % height);
        // A settled distance is final, so the rest of the grid need not be searched.
        if (current == end) break;

        _neighborsBuffer.clear();
        for (const Vector2Int& direction : Directions) {
            const Vector2Int next(current.x + direction.x, current.y + direction.y);
            if (!inside(next) || isWall(next)) continue;
            if (_openBuffer[std::size_t(index(next))] != kUnvisited) continue;
            _neighborsBuffer.push_back(next);
        }
        for (const Vector2Int& next : _neighborsBuffer) {
            const float candidate = currentDistance + GetCost(next, width, height);
            float& known = _distanceBuffer[std::size_t(index(next))];
            // Strictly less: on equal cost the predecessor found first stays.
            if (candidate < known) {
                known = candidate;
                _previousBuffer[std::size_t(index(next))] = currentIndex;
            }
        }
    }

    _result.clear();
    // The start is settled first and never gets a predecessor. That ends the walk below, and makes
    // a search from a cell to itself return nothing.
    if (_previousBuffer[std::size_t(index(end))] >= 0) {
        for (std::int32_t at = index(end); at >= 0; at = _previousBuffer[std::size_t(at)])
            _result.emplace_back(at / height, at % height);
        std::reverse(_result.begin(), _result.end());
    }
    return _result;
}

} // namespace orvane
