/*
 * Builds the data for one tile of a navigation mesh. `NavGrid` divides a floor into square tiles
 * of one-unit cells. A tile with no footprint near becomes a single rectangle; any other is
 * sampled cell by cell, and Recast turns the open cells into regions, outlines and polygons. Both
 * ways end in `Pack`, whose buffer comes from Detour's allocator and belongs to the caller. An
 * empty result means there is nowhere to stand.
 */
#include "engine/nav/NavTile.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

constexpr int kSmallestTile = 64;
/// The cells of its neighbours that a tile looks at.
constexpr int kRim = 2;
// Also the most that Detour stores for a polygon.
constexpr int kCornersInPolygon = 6;
/// In cells: how far an edge may cut the steps of a slanted or round outline.
constexpr float kEdgeError = 0.9f;
/// Floors are level and open to the sky, so any headroom and step will do.
constexpr int kHeadroom = 3, kStep = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Throws out of the build; the `Owned` pointers then free Recast's objects on the way.
void Require(bool succeeded) {
    if (!succeeded) throw Fault("a tile of a navigation mesh could not be built");
}

std::span<unsigned char> Pack(const NavGrid& grid, int column, int row, std::span<const unsigned short> corners,
                              const unsigned short* polygons, int polygonCount) {
    // Detour's default filter passes polygons that have at least one flag set, so 0 here would
    // close them all.
    const std::vector<unsigned short> flags(polygonCount, 1);
    const std::vector<unsigned char> areas(polygonCount, 0);
    // Corners are counted in cells from this point. It must match the tile's column and row in the
    // mesh's own layout, or neighbouring edges would not meet.
    const Vec3 low = grid.ground.low + Vec3(column, 0, row) * grid.tileSize;

    dtNavMeshCreateParams tile{};
    tile.verts = corners.data();
    tile.vertCount = static_cast<int>(corners.size() / 3);
    tile.polys = polygons;
    tile.polyFlags = flags.data();
    tile.polyAreas = areas.data();
    tile.polyCount = polygonCount;
    tile.nvp = kCornersInPolygon;
    tile.tileX = column;
    tile.tileY = row;
    std::ranges::copy(std::array{low.x, low.y, low.z}, tile.bmin);
    std::ranges::copy(std::array{low.x + grid.tileSize, low.y + 1, low.z + grid.tileSize}, tile.bmax);
    tile.walkableHeight = kHeadroom;
    tile.walkableClimb = kStep;
    tile.cs = 1;
    tile.ch = 1;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &data, &size));
    return {data, static_cast<size_t>(size)};
}

/// Open ground is one rectangle, which is what makes a huge floor cheap.
std::span<unsigned char> BuildOpenTile(const NavGrid& grid, int column, int row) {
    // The last column may be narrower: a width of 94 in tiles of 64 leaves 30 for column 1.
    const auto x = static_cast<unsigned short>(std::min(grid.tileSize, grid.width - column * grid.tileSize));
    const auto z = static_cast<unsigned short>(std::min(grid.tileSize, grid.length - row * grid.tileSize));
    const unsigned short corners[] = {0, 0, 0, 0, 0, z, x, 0, z, x, 0, 0};

    // A polygon is its corners, then what lies beyond each edge: here the tiles toward -x, +z, +x and -z.
    constexpr unsigned short kNextTile = 0x8000;
    std::array<unsigned short, size_t{2} * kCornersInPolygon> polygon;
    // The filler marks where the corners end, since a rectangle uses four of the six places.
    polygon.fill(RC_MESH_NULL_IDX);
    for (unsigned short side = 0; side < 4; ++side) {
        polygon[side] = side;
        // Edges on the floor's border are marked as well. With no tile beyond to link to, they
        // remain edges.
        polygon[kCornersInPolygon + side] = kNextTile | side;
    }
    return Pack(grid, column, row, corners, polygon.data(), 1);
}

void FillCells(rcContext& context, rcHeightfield& cells, const NavGrid& grid, int column, int row,
               std::span<const NavFootprint> footprints) {
    const NavGround area = grid.Surroundings(column, row);
    const int size = grid.tileSize + 2 * kRim;
    const float low[] = {area.low.x, area.low.y, area.low.z};
    const float high[] = {area.high.x, area.high.y + 1, area.high.z};
    Require(rcCreateHeightfield(&context, cells, size, size, low, high, 1, 1));

    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            // A cell is judged by its centre. In the first tile, cell 0 lies at -1.5 from the
            // floor's corner and is left out; cell 2, the first past the rim, lies at 0.5.
            const Vec3 point = area.low + Vec3{x + 0.5f, 0, z + 0.5f};
            const auto covers = [&](const NavFootprint& footprint) { return footprint.Covers(point); };
            if (grid.ground.Clamp(point) != point || std::ranges::any_of(footprints, covers)) continue;
            Require(rcAddSpan(&context, cells, x, z, 0, 1, RC_WALKABLE_AREA, kStep));
        }
    }
}

} // namespace

// Measures the offset across and along `forward`, which must be a level unit vector. A footprint
// without width or length covers nothing and returns before the division. The round case is an
// ellipse: with halves of 4 and 2, a point 3 across and 1.5 along gives 0.5625 + 0.5625, over 1,
// and is outside.
bool NavFootprint::Covers(Vec3 point) const {
    const Vec3 offset = point - center;
    const float across = std::abs(offset.x * forward.z - offset.z * forward.x);
    const float along = std::abs(offset.x * forward.x + offset.z * forward.z);
    if (across >= halfWidth || along >= halfLength) return false;
    return !round || Vec3{across / halfWidth, 0, along / halfLength}.SqrLength() < 1;
}

// Half the sides of the upright box around the turned rectangle. At 45 degrees, halves of 1 and 3
// give about 2.83 each way.
Vec3 NavFootprint::Extent() const {
    const float x = std::abs(forward.x);
    const float z = std::abs(forward.z);
    return {halfWidth * z + halfLength * x, 0, halfWidth * x + halfLength * z};
}

// May say yes to a turned or round footprint that just misses, which costs a needless look;
// `Covers` decides on the cells.
bool NavFootprint::Overlaps(const NavGround& area) const {
    const Vec3 away = area.Clamp(center) - center;
    const Vec3 extent = Extent();
    return std::abs(away.x) < extent.x && std::abs(away.z) < extent.z;
}

NavGrid::NavGrid(const NavGround& covered)
    : ground(covered),
      width(std::max(1, Math::RoundToInt(covered.high.x - covered.low.x))),
      length(std::max(1, Math::RoundToInt(covered.high.z - covered.low.z))) {
    // Doubles the tiles until few enough cover the floor. The divisions round up, so a partly
    // filled last tile counts.
    for (tileSize = kSmallestTile;; tileSize *= 2) {
        columns = (width + tileSize - 1) / tileSize;
        rows = (length + tileSize - 1) / tileSize;
        if (columns * rows <= kMostTiles) break;
    }
}

// The tile with its rim: for the first one of size 64, from -2 to 66. A footprint just across a
// border thus counts for the tiles on both sides, and their shared edges agree.
NavGround NavGrid::Surroundings(int column, int row) const {
    const Vec3 low = ground.low + Vec3(column * tileSize - kRim, 0, row * tileSize - kRim);
    return {low, low + Vec3{1, 0, 1} * (tileSize + 2 * kRim)};
}

std::span<unsigned char> BuildNavTile(const NavGrid& grid, int column, int row,
                                      std::span<const NavFootprint> footprints) {
    if (footprints.empty()) return BuildOpenTile(grid, column, row);

    rcContext context(false);
    const Owned<rcHeightfield> cells(rcAllocHeightfield(), rcFreeHeightField);
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);

    FillCells(context, *cells, grid, column, row, footprints);
    if (rcGetHeightFieldSpanCount(&context, *cells) == 0) return {};
    Require(rcBuildCompactHeightfield(&context, kHeadroom, kStep, *cells, *open));
    // The rim is read but kept out of the tile, so corners count from the tile's own edge as
    // `Pack` expects. The zeros keep even the smallest patch of ground.
    Require(rcBuildRegionsMonotone(&context, *open, kRim, 0, 0));
    Require(rcBuildContours(&context, *open, kEdgeError, 0, *outlines));
    if (outlines->nconts == 0) return {};
    Require(rcBuildPolyMesh(&context, *outlines, kCornersInPolygon, *mesh));
    if (mesh->npolys == 0) return {};

    // Recast puts the surface on top of the cells; it belongs at the floor's own height.
    const std::span corners(mesh->verts, static_cast<size_t>(mesh->nverts) * 3);
    // Corners are x, y, z triples, so the heights are at 1, 4, 7 and so on.
    for (size_t height = 1; height < corners.size(); height += 3) corners[height] = 0;
    return Pack(grid, column, row, corners, mesh->polys, mesh->npolys);
}

} // namespace engine
