#pragma once

#include <span>

#include "engine/math/Vec3.h"

namespace engine {

/// The level rectangle that a mesh covers.
struct NavGround {
    Vec3 low, high;

    Vec3 Clamp(Vec3 point) const {
        return {Math::Clamp(point.x, low.x, high.x), low.y, Math::Clamp(point.z, low.z, high.z)};
    }
    bool operator==(const NavGround&) const = default;
};

/// A patch of ground where no unit may stand: a turned rectangle, or the ellipse inside it. Heights are zero.
struct NavFootprint {
    Vec3 center;
    /// A unit vector.
    Vec3 forward = Vec3::Forward;
    float halfWidth = 0, halfLength = 0;
    bool round = false;

    bool Covers(Vec3 point) const;
    /// Whether its bounds reach into the rectangle.
    bool Overlaps(const NavGround& area) const;
    /// Half its size along the world's axes.
    Vec3 Extent() const;
    bool operator==(const NavFootprint&) const = default;
};

/// How a ground is cut into square tiles, of cells one unit wide.
struct NavGrid {
    static constexpr int kMostTiles = 4096;
    static constexpr int kMostPolygonsInTile = 1024;

    explicit NavGrid(const NavGround& covered);
    /// The ground that a tile is built from, which includes a rim of its neighbours.
    NavGround Surroundings(int column, int row) const;

    NavGround ground;
    /// In cells.
    int width = 0, length = 0, tileSize = 0;
    int columns = 0, rows = 0;
};

/// A tile in Detour's format, for a mesh to take over. Empty if none of it is walkable.
std::span<unsigned char> BuildNavTile(const NavGrid& grid, int column, int row,
                                      std::span<const NavFootprint> footprints);

} // namespace engine
