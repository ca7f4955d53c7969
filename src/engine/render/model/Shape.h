#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

/// One of the solids that models are made of, about its own origin. docs/drawing.md describes each.
struct Shape {
    enum class Kind { Ball, Dome, Rock, Box, Cylinder, Capsule, Torus, Lathe, Tube, Slab, Plane };

    /// A point on the middle line of a tube.
    struct Joint {
        Vec3 position;
        float width = 0;
    };

    Kind kind = Kind::Ball;
    /// Its whole extent.
    Vec3 size = Vec3::One;
    /// The radius of a box's or cylinder's edges.
    float round = 0;
    /// The width of a cylinder's top, as a share of its bottom's.
    float top = 1;
    /// How much of a turned shape there is, in degrees, evenly about +z.
    float sweep = 360;
    /// If set, a turned shape has that many flat sides.
    int sides = 0;
    int seed = 0;
    /// A lathe's radii and heights, or a slab's x and z.
    std::vector<Vec2> outline;
    std::vector<Joint> joints;
};

/// Triangles, whose corners may be in either order.
struct Geometry {
    struct Corner {
        Vec3 position, normal;
    };

    std::vector<Corner> corners;
    std::vector<uint32_t> indices;
};

/// Just enough triangles to look round at that many pixels a unit.
Geometry Tessellate(const Shape& shape, float pixelsPerUnit);

} // namespace engine
