/*
 * Checks the grid path finder on small grids whose walls come from a callback. A test fills the
 * wall set, calls Find and compares the complete list of cells, with start and end included. The
 * finder belongs to the fixture and reuses one result list, so a reference returned earlier shows
 * the latest search.
 */
#include "orvane/Utils/GridDijkstra.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

using engine::Vector2Int;
using orvane::GridDijkstra;
using Path = std::vector<Vector2Int>;

namespace {

class GridDijkstraTest : public testing_support::EngineTest {
protected:
    GridDijkstra finder;
    std::set<std::pair<int, int>> walls;
    int asked = 0;
    int width = 0;
    int height = 0;

    // A wall test that fails the test when asked about a cell outside the grid.
    bool IsWall(const Vector2Int& c) {
        // Counts the questions, so a test can show that a search was refused before it looked at
        // any cell.
        ++asked;
        EXPECT_TRUE(c.x >= 0 && c.x < width && c.y >= 0 && c.y < height) << c.x << "," << c.y;
        return walls.count({c.x, c.y}) > 0;
    }
    const Path& Find(Vector2Int start, Vector2Int end, int w, int h) {
        // The size has to be stored before the search starts, because IsWall checks each cell
        // against it.
        width = w;
        height = h;
        return finder.FindShortestPath(
            start, end, [this](const Vector2Int& c) { return IsWall(c); }, w, h);
    }
};

TEST_F(GridDijkstraTest, PathsPreferTheMiddleAndTheScanOrderBreaksTies) {
    EXPECT_EQ(Find({0, 0}, {2, 0}, 3, 1), (Path{{0, 0}, {1, 0}, {2, 0}}));
    // Through the centre; off-centre steps along x cost less than along y.
    EXPECT_EQ(Find({0, 0}, {2, 2}, 3, 3), (Path{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}}));
    // A plain corridor around a wall.
    walls = {{1, 0}, {1, 1}};
    // Only (1, 2) still joins the left and right columns, so the path goes up, across and down
    // again: 7 cells.
    EXPECT_EQ(Find({0, 0}, {2, 0}, 3, 3), (Path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}));
}

TEST_F(GridDijkstraTest, EmptyResults) {
    EXPECT_TRUE(Find({1, 1}, {1, 1}, 3, 3).empty()) << "start equals end";
    walls = {{0, 0}};
    EXPECT_TRUE(Find({0, 0}, {2, 2}, 3, 3).empty()) << "start on a wall";
    EXPECT_EQ(CountLogs(engine::LogType::Error), 0u);
    // These are the only straight neighbours of (2, 2). The diagonal one, (1, 1), is open, so an
    // empty result also shows that there are no diagonal steps.
    walls = {{1, 2}, {2, 1}};
    EXPECT_TRUE(Find({0, 0}, {2, 2}, 3, 3).empty()) << "end walled in";
    walls.clear();
    EXPECT_TRUE(Find({0, 0}, {5, 0}, 3, 3).empty()) << "end outside";
    EXPECT_EQ(CountLogs(engine::LogType::Error), 0u);
}

TEST_F(GridDijkstraTest, AStartOutsideTheGridIsLoggedWithoutReadingTheGrid) {
    asked = 0;
    EXPECT_TRUE(Find({-1, 0}, {2, 0}, 3, 3).empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "Start (-1, 0) doesn't have valid coordinates."));
    EXPECT_EQ(asked, 0);
    // With a width of 0 even (0, 0) lies outside. Start also equals end, which alone would be
    // silent, so the coordinate check has to come first.
    EXPECT_TRUE(Find({0, 0}, {0, 0}, 0, 3).empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "Start (0, 0) doesn't have valid coordinates."));
}

TEST_F(GridDijkstraTest, TheFinderHandsOutItsOwnResultList) {
    const Path& first = Find({0, 0}, {1, 0}, 2, 1);
    const Path* address = &first;
    EXPECT_EQ(first.size(), 2u);
    // Overwrites the list that first refers to; a caller who needs a path after the next search
    // must copy it.
    const Path& second = Find({0, 0}, {0, 2}, 1, 3);
    EXPECT_EQ(&second, address);
    EXPECT_EQ(first, (Path{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(&finder.Result(), address);
}

} // namespace
