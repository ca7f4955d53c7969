/*
 * Wraps a tiled Detour mesh and the query object that searches it. `SetFootprints` has to run
 * before the queries find any ground, since the constructor makes no tiles. `Nearest` turns a
 * point into a spot, and the other queries start from such a spot. `Plan` stores a route as the
 * polygons to cross, from which `NextCorner` works out the next point to head for as the agent
 * advances. Heights that Detour returns are replaced by the level one of the floor or the starting
 * spot.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

// The nodes one path search may visit. When they run out, Detour gives the way to the best polygon
// found so far.
constexpr int kSearchNodes = 1024;
/// A corner this near has been reached.
constexpr float kAtCorner = 0.05f;

const dtQueryFilter kAnywhere;

/// A point as Detour reads and writes it.
struct Floats {
    Floats() = default;
    explicit Floats(Vec3 point) : values{point.x, point.y, point.z} {}

    operator float*() { return values; }
    Vec3 At(float height) const { return {values[0], height, values[2]}; }

    float values[3]{};
};

} // namespace

// Detour packs tile and polygon numbers into one 32-bit reference, so `init` fails if the two
// limits are too large together.
NavMesh::NavMesh(const NavGround& ground)
    : m_grid(ground), m_mesh(std::make_unique<dtNavMesh>()), m_query(std::make_unique<dtNavMeshQuery>()) {
    const dtNavMeshParams layout{.orig = {ground.low.x, ground.low.y, ground.low.z},
                                 .tileWidth = static_cast<float>(m_grid.tileSize),
                                 .tileHeight = static_cast<float>(m_grid.tileSize),
                                 .maxTiles = m_grid.columns * m_grid.rows,
                                 .maxPolys = NavGrid::kMostPolygonsInTile};
    if (dtStatusFailed(m_mesh->init(&layout)) || dtStatusFailed(m_query->init(m_mesh.get(), kSearchNodes)))
        throw Fault("a navigation mesh could not be made");
}

NavMesh::~NavMesh() = default;

// Compares the lists without regard to order. A footprint that moved is in `changed` twice, as it
// was and as it is, so the tiles at both places are rebuilt. The first call builds every tile,
// even with no footprints.
bool NavMesh::SetFootprints(const std::vector<NavFootprint>& footprints) {
    std::vector<NavFootprint> changed;
    const auto addMissing = [&](const auto& these, const auto& from) {
        for (const NavFootprint& footprint : these) {
            if (std::ranges::find(from, footprint) == from.end()) changed.push_back(footprint);
        }
    };
    addMissing(footprints, m_footprints);
    addMissing(m_footprints, footprints);
    if (m_built && changed.empty()) return false;

    // Stored before the loop, because `BuildTile` reads the footprints from here.
    m_footprints = footprints;
    for (int row = 0; row < m_grid.rows; ++row) {
        for (int column = 0; column < m_grid.columns; ++column) {
            const NavGround area = m_grid.Surroundings(column, row);
            const auto reaches = [&](const NavFootprint& footprint) { return footprint.Overlaps(area); };
            if (!m_built || std::ranges::any_of(changed, reaches)) BuildTile(column, row);
        }
    }
    m_built = true;
    return true;
}

void NavMesh::BuildTile(int column, int row) {
    // Detour refuses a tile where one already stands. Removal also ends the validity of polygon
    // references into the old one.
    if (const dtTileRef old = m_mesh->getTileRefAt(column, row, 0)) m_mesh->removeTile(old, nullptr, nullptr);

    const NavGround area = m_grid.Surroundings(column, row);
    std::vector<NavFootprint> near;
    std::ranges::copy_if(m_footprints, std::back_inserter(near),
                         [&](const NavFootprint& footprint) { return footprint.Overlaps(area); });
    const std::span<unsigned char> tile = BuildNavTile(m_grid, column, row, near);
    // Nothing to stand on here, so the place stays a hole in the mesh.
    if (tile.empty()) return;
    if (dtStatusFailed(m_mesh->addTile(tile.data(), static_cast<int>(tile.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        // The flag hands the buffer to the mesh only when adding succeeds; after a failure it is
        // still ours to free.
        dtFree(tile.data());
        throw Fault("a navigation mesh refused one of its tiles");
    }
}

std::optional<NavSpot> NavMesh::Nearest(Vec3 point, float radius) const {
    const float height = Ground().low.y;
    const Vec3 level = point.WithY(height);
    const Vec3 inside = Ground().Clamp(level);
    // The sum is not finite if either part is not, so one test covers both.
    if (!std::isfinite(inside.x + inside.z)) return std::nullopt;

    // A small search nearly always finds it. A find in the corner of one may yet lose to a point just outside it.
    constexpr float kGrowth = 4;
    // Caps an infinite radius at the floor's diagonal so that the search ends. For a diagonal of
    // 133 the reach goes 1, 4, 16, 64, 256, and the last is final.
    const float widest = std::min(radius, Vec3::Distance(Ground().low, Ground().high));
    for (float reach = 1;; reach *= kGrowth) {
        NavSpot spot;
        Floats found;
        m_query->findNearestPoly(Floats(inside), Floats({reach, 1, reach}), &kAnywhere, &spot.polygon, found);
        spot.point = found.At(height);
        const bool isLast = reach >= widest;
        if (spot.polygon && (isLast || Vec3::Distance(spot.point, inside) <= reach))
            return Vec3::Distance(spot.point, level) <= radius ? std::optional(spot) : std::nullopt;
        if (isLast) return std::nullopt;
    }
}

NavSpot NavMesh::Slide(const NavSpot& from, Vec3 to) const {
    constexpr int kMostCrossed = 48;
    dtPolyRef crossed[kMostCrossed];
    int count = 0;
    Floats reached;
    m_query->moveAlongSurface(from.polygon, Floats(from.point), Floats(to.WithY(from.point.y)), &kAnywhere, reached,
                              crossed, &count, kMostCrossed);
    // The last polygon crossed is the one under the point reached. A move that crossed none, as
    // when the query fails, leaves the spot where it was.
    return count > 0 ? NavSpot{crossed[count - 1], reached.At(from.point.y)} : from;
}

std::optional<Vec3> NavMesh::Trace(const NavSpot& from, Vec3 to) const {
    to.y = from.point.y;
    if (to == from.point) return std::nullopt;
    dtRaycastHit hit{};
    m_query->raycast(from.polygon, Floats(from.point), Floats(to), &kAnywhere, 0, &hit);
    // Detour reports a huge `t` when nothing is in the way. Otherwise it is the share of the way
    // covered: from x = 0 to 10, 0.4 gives 4.
    if (hit.t >= 1) return std::nullopt;
    return Vec3::Lerp(from.point, to, hit.t);
}

// A clear line needs no polygons. Otherwise the route leads toward the spot nearest the goal, and
// may stop short because that cannot be reached or lies more than `kLongest` polygons away. The
// end is then the point of the last polygon closest to that spot.
void NavMesh::Plan(const NavSpot& from, Vec3 goal, NavRoute& route) const {
    route.count = 0;
    route.end = goal.WithY(from.point.y);
    if (!Trace(from, goal)) return;

    const NavSpot end = Nearest(goal, Math::kInfinity).value_or(from);
    m_query->findPath(from.polygon, end.polygon, Floats(from.point), Floats(end.point), &kAnywhere,
                      route.polygons.data(), &route.count, NavRoute::kLongest);
    // Starts as the agent's own point, so with no path at all the route ends where it stands.
    Floats reachable(from.point);
    if (route.count > 0)
        m_query->closestPointOnPolyBoundary(route.polygons[route.count - 1], Floats(end.point), reachable);
    route.end = reachable.At(from.point.y);
}

std::optional<Vec3> NavMesh::NextCorner(const NavSpot& from, const NavRoute& route) const {
    if (route.count == 0) return route.end;
    const std::span all(route.polygons.data(), route.count);
    // Drops the polygons already behind. If the agent's own polygon is not on the route nothing
    // remains, and the caller has to plan again.
    const std::span ahead(std::ranges::find(all, from.polygon), all.end());
    if (ahead.empty()) return std::nullopt;

    constexpr int kLookAhead = 4;
    float corners[kLookAhead * 3];
    int count = 0;
    m_query->findStraightPath(Floats(from.point), Floats(route.end), ahead.data(), static_cast<int>(ahead.size()),
                              corners, nullptr, nullptr, &count, kLookAhead);
    // The first corner is the starting point itself, so it is skipped. So are corners already
    // reached, which would give no usable direction.
    for (size_t i = 1; i < static_cast<size_t>(count); ++i) {
        const Vec3 corner{corners[i * 3], from.point.y, corners[i * 3 + 2]};
        if (Vec3::Distance(corner, from.point) > kAtCorner) return corner;
    }
    return route.end;
}

} // namespace engine
