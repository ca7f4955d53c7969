/*
 * Walks straight at the goal while nothing blocks the line to it, and otherwise follows points
 * from a grid search. The plan outlives the call and is made anew at most once a second, so the
 * calls in between only drop points that are reached or can be skipped.
 */
#include "playtest/bot/Route.h"

#include <map>
#include <set>

#include "engine/nav/Navigation.h"

namespace playtest {

using namespace engine;

namespace {

/// Less than any wall is thick, once the floor's clearance is added.
constexpr float kCell = 2;
constexpr size_t kMostCells = 8000;
constexpr double kPlanSeconds = 1;

/// A search over a grid that starts at `from`.
std::vector<Vec3> Plan(Vec3 from, Vec3 goal) {
    using Cell = std::pair<int, int>;
    const auto placeOf = [&](Cell cell) {
        return from + Vec3{static_cast<float>(cell.first), 0, static_cast<float>(cell.second)} * kCell;
    };
    // The straight distance is never longer than the walk along the grid, so it suits as the
    // search's estimate.
    const auto remaining = [&](Cell cell) { return Vec3::Distance(placeOf(cell), goal); };

    constexpr Cell kStart = {0, 0};
    std::map<Cell, Cell> cameFrom = {{kStart, kStart}};
    std::set<std::tuple<float, float, Cell>> open = {{0, 0, kStart}};
    Cell nearest = kStart;
    while (!open.empty() && cameFrom.size() < kMostCells && remaining(nearest) > kCell) {
        const auto [estimate, walked, cell] = open.extract(open.begin()).value();
        // If the goal cannot be reached, the path leads to the closest cell that was.
        if (remaining(cell) < remaining(nearest)) nearest = cell;
        const auto [x, z] = cell;
        for (const Cell& next : {Cell{x + 1, z}, Cell{x - 1, z}, Cell{x, z + 1}, Cell{x, z - 1}}) {
            // A cell off the mesh stays in the map, so it is tested just once, but it counts
            // towards kMostCells.
            if (!cameFrom.try_emplace(next, cell).second || !Navigation::IsOnMesh(placeOf(next))) continue;
            open.insert({walked + kCell + remaining(next), walked + kCell, next});
        }
    }

    // Traced back from the end, so the next point to walk to is the last one; the start is left
    // out.
    std::vector<Vec3> points;
    for (Cell cell = nearest; cell != kStart; cell = cameFrom.at(cell)) points.push_back(placeOf(cell));
    return points;
}

} // namespace

Vec3 Route::Heading(Vec3 from, Vec3 goal, double now) {
    goal = goal.WithY(from.y);
    if (!Navigation::Trace(from, goal)) return (goal - from).Normalized();
    if (now >= m_nextPlan) {
        m_points = Plan(from, goal);
        m_nextPlan = now + kPlanSeconds;
    }

    // Reads the last two points, so the loop must check the size first.
    const auto isBehind = [&] {
        const Vec3 afterNext = m_points[m_points.size() - 2];
        return Vec3::Distance(from, m_points.back()) < kCell || !Navigation::Trace(from, afterNext);
    };
    while (m_points.size() > 1 && isBehind()) m_points.pop_back();
    // Past the plan's end it pushes straight on, and slides along whatever is there.
    if (m_points.empty() || Vec3::Distance(from, m_points.front()) < kCell) return (goal - from).Normalized();
    return (m_points.back() - from).Normalized();
}

} // namespace playtest
