#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/nav/NavTile.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// A point on a mesh, with the polygon under it. It holds until the mesh changes.
struct NavSpot {
    uint32_t polygon = 0;
    Vec3 point;
};

/// The way to a goal, or as near to it as can be reached.
struct NavRoute {
    static constexpr int kLongest = 96;

    Vec3 end;
    /// The polygons to cross. None when the way is a straight line.
    std::array<uint32_t, kLongest> polygons{};
    int count = 0;
};

/// Where units may stand on one level floor. The engine's own: the game uses `NavAgent` and `Navigation`.
class NavMesh {
public:
    explicit NavMesh(const NavGround& ground);
    ~NavMesh();

    const NavGround& Ground() const { return m_grid.ground; }
    /// Cuts these out instead of the last ones, rebuilding only the tiles that differ. Returns whether any did.
    bool SetFootprints(const std::vector<NavFootprint>& footprints);

    /// The nearest spot within a level distance, which may be infinite.
    std::optional<NavSpot> Nearest(Vec3 point, float radius) const;
    /// Goes toward `to`, sliding along the edges.
    NavSpot Slide(const NavSpot& from, Vec3 to) const;
    /// Where the straight way to `to` leaves the mesh, if it does.
    std::optional<Vec3> Trace(const NavSpot& from, Vec3 to) const;

    void Plan(const NavSpot& from, Vec3 goal, NavRoute& route) const;
    /// The point to head for; none if `from` has strayed from the route.
    std::optional<Vec3> NextCorner(const NavSpot& from, const NavRoute& route) const;

private:
    void BuildTile(int column, int row);

    NavGrid m_grid;
    std::vector<NavFootprint> m_footprints;
    bool m_built = false;
    std::unique_ptr<dtNavMesh> m_mesh;
    std::unique_ptr<dtNavMeshQuery> m_query;
};

} // namespace engine
