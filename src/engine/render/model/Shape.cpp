/*
 * Turns a Shape into triangles with normals. Most kinds are drawn as a Profile of radius and
 * height, which Turn sweeps about the y axis into rings of corners and JoinRings connects;
 * Stretched and Faceted then adjust the result. Box and Tube lay out their rings themselves but
 * share JoinRings, while Slab and Plane add their faces directly. The pixels per unit set how
 * finely curves are cut, except for Rock, Slab and Plane, which come out the same at any scale.
 */
#include "engine/render/model/Shape.h"

#include "engine/core/Random.h"
#include "engine/math/Affine.h"

namespace engine {
namespace {

using Math::kPi;

/// How far, in pixels, a straight edge may stray from the curve it stands for.
constexpr float kTolerance = 0.45f;

// Two neighbouring points may share a position and differ in their normals, which is how a sharp
// edge is made.
struct ProfilePoint {
    /// Radius and height.
    Vec2 position, normal;
};
using Profile = std::vector<ProfilePoint>;

// A chord of one of n segments strays from its circle by about r * pi² / (2 * n²), and this solves
// that for n. A radius of 40 pixels gives 20.9, rounded up to 21 and then to the even 22. Both
// limits are even too, so the result can be halved exactly.
int SegmentsAround(float radiusInPixels) {
    const int wanted = Math::CeilToInt(kPi * std::sqrt(std::max(radiusInPixels, 0.0f) / (2 * kTolerance)));
    return Math::Clamp(wanted + wanted % 2, 6, 56);
}

int StepsOnEdge(float radiusInPixels) {
    return std::max(SegmentsAround(radiusInPixels) / 5, 1);
}

void AddQuad(Geometry& geometry, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    geometry.indices.insert(geometry.indices.end(), {a, b, c, a, c, d});
}

/// Joins all the corners, taken as rings of `ringSize`, into a closed or open sleeve.
void JoinRings(Geometry& geometry, uint32_t ringSize, bool closed) {
    // Starts at the first corner, so the geometry must hold nothing but whole rings when this is
    // called. Three closed rings of 8 give 16 quads; an open ring has one quad fewer, as its ends
    // are not joined.
    for (uint32_t ring = 0; ring + ringSize < geometry.corners.size(); ring += ringSize) {
        for (uint32_t i = 0; i < (closed ? ringSize : ringSize - 1); ++i) {
            const uint32_t next = (i + 1) % ringSize;
            AddQuad(geometry, ring + i, ring + next, ring + ringSize + next, ring + ringSize + i);
        }
    }
}

Geometry Stretched(Geometry geometry, Vec3 scale) {
    const Affine stretch = Affine::From({}, {}, scale);
    for (auto& corner : geometry.corners) corner = {corner.position * scale, stretch.Normal(corner.normal)};
    return geometry;
}

Geometry Faceted(const Geometry& smooth) {
    Geometry flat;
    for (size_t i = 0; i < smooth.indices.size(); i += 3) {
        const std::array corners{smooth.corners[smooth.indices[i]], smooth.corners[smooth.indices[i + 1]],
                                 smooth.corners[smooth.indices[i + 2]]};
        Vec3 normal = Vec3::Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
        // The triangles do not all wind the same way, so the smooth normals decide which side is
        // out.
        normal = normal.Normalized() *
                 Math::Sign(Vec3::Dot(normal, corners[0].normal + corners[1].normal + corners[2].normal));
        for (const auto& corner : corners) {
            flat.indices.push_back(flat.corners.size());
            flat.corners.push_back({corner.position, normal});
        }
    }
    return flat;
}

/// Angles are in radians, from outward toward upward.
void AddArc(Profile& profile, Vec2 center, float radius, float from, float to, int steps) {
    // Adds steps + 1 points, both ends included, so steps must be at least 1. With a radius of 0
    // the points coincide and only their normals turn, which Box and CylinderProfile rely on.
    for (int i = 0; i <= steps; ++i) {
        const float angle = Math::LerpUnclamped(from, to, static_cast<float>(i) / steps);
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({center + normal * radius, normal});
    }
}

/// Turns a profile, given from the bottom up, about the y axis.
Geometry Turn(const Profile& profile, int segments, float sweep = 360) {
    const bool closed = sweep >= 360;
    // An open sweep needs one more corner than segments. A sweep of 90 with 22 segments becomes 6
    // segments, so 7 corners from -45 to 45 degrees.
    if (!closed) segments = std::max(Math::CeilToInt(segments * sweep / 360), 2);
    const int ringSize = closed ? segments : segments + 1;
    // Half a step of turn puts a flat side, not a corner, toward +z: four segments have their
    // corners at 45, 135, 225 and 315 degrees.
    const float start = closed ? 180.0f / segments : -sweep / 2;
    Geometry geometry;
    for (const auto& [position, normal] : profile) {
        for (int i = 0; i < ringSize; ++i) {
            const Vec3 out = Vec3::FromYaw(start + sweep * i / segments);
            geometry.corners.push_back({(out * position.x).WithY(position.y), (out * normal.x).WithY(normal.y)});
        }
    }
    JoinRings(geometry, ringSize, closed);
    return geometry;
}

Profile CylinderProfile(const Shape& shape, float pixelsPerUnit) {
    const float bottom = shape.size.x / 2, top = bottom * shape.top, half = shape.size.y / 2;
    // How far the side's normal leans upward: 0 for a straight cylinder, and 45 degrees for a cone
    // whose height equals its bottom radius.
    const float side = std::atan2(bottom - top, shape.size.y);
    Profile profile{{{0, -half}, {0, -1}}};
    const auto addEdge = [&](float radius, float height, float from, float to) {
        const float round = std::min({shape.round, radius, half});
        // The distance from the sharp corner at which an arc touches both cap and side. For a
        // right angle it equals the rounding, since tan(45°) is 1; the sharper rim of a 45 degree
        // cone needs 2.41 times as much.
        const float inward = round * std::tan((to - from) / 2);
        const Vec2 center{std::max(radius - inward, 0.0f), height - round * Math::Sign(height)};
        // One step is a crease if there is no rounding, and a flat bevel if the shape has flat
        // sides.
        AddArc(profile, center, round, from, to, round > 0 && !shape.sides ? StepsOnEdge(round * pixelsPerUnit) : 1);
    };
    addEdge(bottom, -half, -kPi / 2, side);
    addEdge(top, half, side, kPi / 2);
    profile.push_back({{0, half}, {0, 1}});
    return profile;
}

/// Smooth where the outline bends gently, and creased elsewhere.
Profile LatheProfile(const std::vector<Vec2>& outline) {
    constexpr float kCreaseCosine = 0.6f;
    Profile profile;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vec2 along = (outline[i + 1] - outline[i]).Normalized();
        // Points outward only if the outline runs from the bottom up, as ReadLathe arranges.
        const Vec2 normal{along.y, -along.x};
        // The last point added already stands at outline[i]. A bend of less than about 53 degrees
        // blends its normal with the new one; a sharper bend adds a second point there with a
        // normal of its own.
        if (i > 0 && Vec2::Dot(profile.back().normal, normal) > kCreaseCosine) {
            profile.back().normal = (profile.back().normal + normal).Normalized();
        } else {
            profile.push_back({outline[i], normal});
        }
        profile.push_back({outline[i + 1], normal});
    }
    return profile;
}

Geometry Turned(const Shape& shape, float pixelsPerUnit) {
    const Vec3 size = shape.size;
    const float radius = size.x / 2;
    const int segments = shape.sides ? shape.sides : SegmentsAround(std::max(size.x, size.z) / 2 * pixelsPerUnit);
    const int rings =
        shape.sides ? std::max(segments / 2, 2) : SegmentsAround(std::max(size.x, size.y) / 2 * pixelsPerUnit) / 2;
    // The profile is turned with the radius of x, so z is corrected here: a width of 2 and a depth
    // of 6 give 3. The width must not be 0.
    Vec3 stretch{1, 1, size.z / size.x};
    Profile profile;
    switch (shape.kind) {
        case Shape::Kind::Dome:
            profile = {{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
            AddArc(profile, {}, radius, 0, kPi / 2, (rings + 1) / 2);
            stretch.y = size.y / radius;
            break;
        case Shape::Kind::Cylinder: profile = CylinderProfile(shape, pixelsPerUnit); break;
        case Shape::Kind::Capsule: {
            // The height includes both caps: 1 wide and 3 high leaves 1 on either side of the
            // middle. The straight side is simply the join between the two arcs.
            const float straight = std::max(size.y / 2 - radius, 0.0f);
            AddArc(profile, {0, -straight}, radius, -kPi / 2, 0, (segments + 2) / 4);
            AddArc(profile, {0, straight}, radius, 0, kPi / 2, (segments + 2) / 4);
            break;
        }
        case Shape::Kind::Torus:
            // The middle of the ring lies half its thickness inside the radius, so the width is
            // measured over the outside.
            AddArc(profile, {radius - size.y / 2, 0}, size.y / 2, -kPi, kPi,
                   SegmentsAround(size.y / 2 * pixelsPerUnit));
            break;
        case Shape::Kind::Lathe: profile = LatheProfile(shape.outline); break;
        default: AddArc(profile, {}, radius, -kPi / 2, kPi / 2, rings); stretch.y = size.y / size.x;
    }
    const Geometry geometry = Stretched(Turn(profile, segments, shape.sweep), stretch);
    return shape.sides ? Faceted(geometry) : geometry;
}

Geometry Rock(const Shape& shape) {
    constexpr int kSides = 8, kRings = 5;
    Profile profile;
    AddArc(profile, {}, 0.5f, -kPi / 2, kPi / 2, kRings);
    const int sides = shape.sides ? shape.sides : kSides;
    Geometry geometry = Turn(profile, sides);
    RandomSource random(shape.seed);
    // Leaves out the first and last ring. Each is a pole made of coinciding corners, which would
    // tear open if they were moved one by one. With 8 sides, corners 8 to 39 of the 48 are shaken.
    // The draws are made in corner order, so changing their order or number reshapes every rock.
    for (auto& corner : std::span(geometry.corners).subspan(sides, static_cast<size_t>(sides) * (kRings - 1))) {
        corner.position = corner.position * 1.04f + random.InsideUnitSphere() * 0.075f;
        corner.normal = (corner.normal + random.InsideUnitSphere() * 0.16f).Normalized();
    }
    geometry = Stretched(std::move(geometry), shape.size);
    return shape.sides ? Faceted(geometry) : geometry;
}

/// A ball cut into eighths, which are moved apart to the corners.
Geometry Box(const Shape& shape, float pixelsPerUnit) {
    const Vec3 half = shape.size / 2;
    const float round = std::min({shape.round, half.x, half.y, half.z});
    const Vec3 inner = half - Vec3::One * round;
    const int steps = StepsOnEdge(round * pixelsPerUnit);
    constexpr std::array<Vec2, 4> kQuarters{{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
    Profile profile;
    // With a radius of 0, the height is just -1 or 1 and names the bottom or top eighths, while
    // the normal runs through the rounding. The flat faces arise where JoinRings spans the gaps
    // between eighths.
    AddArc(profile, {0, -1}, 0, -kPi / 2, 0, steps);
    AddArc(profile, {0, 1}, 0, 0, kPi / 2, steps);

    Geometry geometry;
    for (const auto& [level, slope] : profile) {
        for (int quarter = 0; quarter < 4; ++quarter) {
            const Vec3 corner = inner * Vec3{kQuarters[quarter].x, level.y, kQuarters[quarter].y};
            for (int i = 0; i <= steps; ++i) {
                const Vec3 normal = (Vec3::FromYaw(90.0f * quarter + 90.0f * i / steps) * slope.x).WithY(slope.y);
                geometry.corners.push_back({corner + normal * round, normal});
            }
        }
    }
    const uint32_t quarter = steps + 1;
    JoinRings(geometry, quarter * 4, true);
    // In the first and last row the corners of a quarter coincide, so one of each is enough for
    // the flat face. With 4 steps a quarter has 5 corners, and the bottom uses 0, 5, 10 and 15.
    for (const uint32_t lid : {0u, static_cast<uint32_t>(geometry.corners.size()) - quarter * 4})
        AddQuad(geometry, lid, lid + quarter, lid + 2 * quarter, lid + 3 * quarter);
    return geometry;
}

/// Cuts the corners of a tube's middle line, keeping its ends.
std::vector<Shape::Joint> Softened(const std::vector<Shape::Joint>& joints) {
    const auto mix = [](const Shape::Joint& a, const Shape::Joint& b) {
        constexpr float kCut = 0.27f;
        return Shape::Joint{Vec3::Lerp(a.position, b.position, kCut), Math::Lerp(a.width, b.width, kCut)};
    };
    // Each inner joint gives way to two, 27% of the way to either neighbour, so n joints become 2n
    // - 2 and a tube of two stays as it is. There must be at least one joint.
    std::vector<Shape::Joint> soft{joints.front()};
    for (size_t i = 1; i + 1 < joints.size(); ++i)
        soft.insert(soft.end(), {mix(joints[i], joints[i - 1]), mix(joints[i], joints[i + 1])});
    soft.push_back(joints.back());
    return soft;
}

Geometry Tube(const Shape& shape, float pixelsPerUnit) {
    const float widest = std::ranges::max(shape.joints, {}, &Shape::Joint::width).width;
    const int segments = SegmentsAround(widest / 2 * pixelsPerUnit);
    const auto joints = segments > 10 ? Softened(Softened(shape.joints)) : Softened(shape.joints);
    const int last = static_cast<int>(joints.size()) - 1;

    Geometry geometry;
    Quat facing;
    for (int i = 0; i <= last; ++i) {
        const Vec3 along = (joints[std::min(i + 1, last)].position - joints[std::max(i - 1, 0)].position).Normalized();
        // Turns the previous ring's facing by just the bend between them. Starting afresh from the
        // up axis at each joint could spin the rings against each other and twist the sleeve.
        facing = Quat::FromTo(facing * Vec3::Up, along) * facing;
        Profile rings;
        const int capSteps = i == 0 || i == last ? std::max(segments / 4, 2) : 0;
        if (capSteps == 0) rings.push_back({{joints[i].width / 2, 0}, {1, 0}});
        // The first joint gets the lower half of a ball and the last the upper half, so the rings
        // run in one order from tip to tip, as JoinRings needs.
        if (capSteps > 0) AddArc(rings, {}, joints[i].width / 2, i ? 0 : -kPi / 2, i ? kPi / 2 : 0, capSteps);
        for (const auto& corner : Turn(rings, segments).corners)
            geometry.corners.push_back({joints[i].position + facing * corner.position, facing * corner.normal});
    }
    JoinRings(geometry, segments, true);
    return geometry;
}

// Twice the signed area of the triangle, above 0 if it runs anticlockwise: (0, 0), (1, 0), (0, 1)
// gives 1.
float Turning(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Fills an anticlockwise outline by clipping its ears.
std::vector<uint32_t> FillOutline(const std::vector<Vec2>& points) {
    std::vector<uint32_t> left(points.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    // Counts refusals in a row. Once every remaining corner has been refused, the loop gives up,
    // so an outline that crosses itself is filled in part instead of looping forever.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++at) {
        at %= left.size();
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec2 a = points[ear[0]], b = points[ear[1]], c = points[ear[2]];
        const auto isInside = [&](uint32_t other) {
            const Vec2 point = points[other];
            return std::ranges::count(ear, other) == 0 && Turning(a, b, point) >= 0 && Turning(b, c, point) >= 0 &&
                   Turning(c, a, point) >= 0;
        };
        if (Turning(a, b, c) < 0 || std::ranges::any_of(left, isInside)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), ear.begin(), ear.end());
        left.erase(left.begin() + at);
        misses = 0;
    }
    return triangles;
}

Geometry Slab(const Shape& shape) {
    std::vector<Vec2> points = shape.outline;
    float area = 0;
    // The sign of the summed area tells the direction. Both FillOutline and the side normals below
    // depend on it being anticlockwise.
    for (size_t i = 2; i < points.size(); ++i) area += Turning(points[0], points[i - 1], points[i]);
    if (area < 0) std::ranges::reverse(points);

    Geometry geometry;
    const float half = shape.size.y / 2;
    for (const float side : {-1.0f, 1.0f}) {
        // The indices go first, because they are offset by the number of corners present before
        // this face.
        for (const uint32_t index : FillOutline(points)) geometry.indices.push_back(geometry.corners.size() + index);
        for (const Vec2 point : points) geometry.corners.push_back({{point.x, half * side, point.y}, {0, side, 0}});
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i], to = points[(i + 1) % points.size()];
        const Vec3 normal = Vec3{to.y - from.y, 0, from.x - to.x}.Normalized();
        const uint32_t first = geometry.corners.size();
        for (const Vec3 corner :
             {Vec3{from.x, -half, from.y}, {to.x, -half, to.y}, {to.x, half, to.y}, {from.x, half, from.y}})
            geometry.corners.push_back({corner, normal});
        AddQuad(geometry, first, first + 1, first + 2, first + 3);
    }
    return geometry;
}

Geometry Plane(const Shape& shape) {
    Geometry geometry;
    for (const Vec3 corner : {Vec3{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}})
        geometry.corners.push_back({corner * shape.size / 2, Vec3::Up});
    AddQuad(geometry, 0, 1, 2, 3);
    return geometry;
}

} // namespace

Geometry Tessellate(const Shape& shape, float pixelsPerUnit) {
    switch (shape.kind) {
        case Shape::Kind::Rock: return Rock(shape);
        case Shape::Kind::Box: return Box(shape, pixelsPerUnit);
        case Shape::Kind::Tube: return Tube(shape, pixelsPerUnit);
        case Shape::Kind::Slab: return Slab(shape);
        case Shape::Kind::Plane: return Plane(shape);
        default: return Turned(shape, pixelsPerUnit);
    }
}

} // namespace engine
