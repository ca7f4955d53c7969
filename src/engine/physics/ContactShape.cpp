/*
 * Measures the gap between two shapes and sweeps one shape toward another. `MeasureGap` reduces a
 * pair to a point against a shape wherever it can, and leaves the other pairs, such as a box
 * against a box, to Bullet's GJK. Each path answers in the same terms: a point on the second shape
 * and a normal from it toward the first. `CastShape` relies on that normal, since it measures the
 * gap again and again to decide how far the moving shape may advance.
 */
#include "engine/physics/ContactShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine {
namespace {

using Kind = ContactShape::Kind;

constexpr float kTiny = 1e-6f;

Vec3 Abs(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

Vec3 NearestOnAxis(const ContactShape& capsule, Vec3 point) {
    const float squared = capsule.half.SqrLength();
    // A sphere's `half` is zero, so it ends here and shares the capsule's path with no division by
    // zero.
    if (squared < kTiny) return capsule.center;
    // Measured in units of `half`: -1 and 1 are the centres of the two caps.
    const float along = Vec3::Dot(point - capsule.center, capsule.half) / squared;
    return capsule.center + capsule.half * Math::Clamp(along, -1.0f, 1.0f);
}

ShapeGap GapToBox(Vec3 point, const ContactShape& box) {
    const Vec3 local = box.rotation.Inverse() * (point - box.center);
    const Vec3 beyond = Abs(local) - box.half;
    const Vec3 side{Math::Sign(local.x), Math::Sign(local.y), Math::Sign(local.z)};
    const Vec3 outside{std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f), std::max(beyond.z, 0.0f)};

    float distance = outside.Length();
    Vec3 way;
    // The point is outside the box, and the way runs to the nearest face, edge or corner.
    if (distance > kTiny) {
        way = outside / distance;
    } else {
        // Inside, the least negative part belongs to the nearest face. With a half size of 1 each
        // way, a local point (0.5, 0.1, -0.8) gives (-0.5, -0.9, -0.2), so the distance is -0.2
        // and the way out is along z.
        distance = std::max({beyond.x, beyond.y, beyond.z});
        way = distance == beyond.x ? Vec3::Right : (distance == beyond.z ? Vec3::Forward : Vec3::Up);
    }
    const Vec3 normal = box.rotation * (way * side);
    return {distance, point - normal * distance, normal};
}

ShapeGap GapToRounded(Vec3 point, const ContactShape& shape) {
    const Vec3 core = NearestOnAxis(shape, point);
    const float distance = Vec3::Distance(point, core);
    const Vec3 normal = distance > kTiny ? (point - core) / distance : Vec3::Forward;
    return {distance - shape.radius, core + normal * shape.radius, normal};
}

ShapeGap GapOfSphere(Vec3 center, float radius, const ContactShape& other) {
    ShapeGap gap = other.kind == Kind::Box ? GapToBox(center, other) : GapToRounded(center, other);
    // Only the distance shrinks; the point and normal belong to the other shape and stay as they
    // are.
    gap.distance -= radius;
    return gap;
}

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

/// A box or capsule as Bullet wants it, placed relative to `origin` to keep the numbers small.
class BulletShape {
public:
    BulletShape(const ContactShape& shape, Vec3 origin) {
        const bool isBox = shape.kind == Kind::Box;
        // Bullet's capsule stands along y, so it is turned from up to the way of `half`.
        const Quat turn = isBox ? shape.rotation : Quat::FromTo(Vec3::Up, shape.half);
        m_place = btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(shape.center - origin));
        if (isBox) {
            m_box.emplace(ToBullet(shape.half));
        } else {
            // Bullet wants the height between the cap centres, without the caps, which is twice
            // `half`.
            m_capsule.emplace(shape.radius, 2 * shape.half.Length());
        }
    }

    const btConvexShape* Convex() const { return m_box ? static_cast<const btConvexShape*>(&*m_box) : &*m_capsule; }
    const btTransform& Place() const { return m_place; }

private:
    std::optional<btBoxShape> m_box;
    std::optional<btCapsuleShape> m_capsule;
    btTransform m_place;
};

ShapeGap GapOfConvex(const ContactShape& first, const ContactShape& second) {
    // Both are placed relative to the first centre, so that centre is added back to the resulting
    // point.
    const BulletShape a(first, first.center);
    const BulletShape b(second, first.center);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.Place();
    input.m_transformB = b.Place();

    // Nothing is pushed out, so the depth of an overlap is not worth a penetration solver's time.
    btVoronoiSimplexSolver simplex;
    btPointCollector nearest;
    btGjkPairDetector(a.Convex(), b.Convex(), &simplex, nullptr).getClosestPoints(input, nearest, nullptr);
    if (nearest.m_hasResult)
        return {nearest.m_distance, first.center + FromBullet(nearest.m_pointInWorld),
                FromBullet(nearest.m_normalOnBInWorld)};

    // GJK gives no result for a deep overlap when it has no penetration solver. The first shape's
    // centre then supplies a rough point and normal, and a distance of 0 still counts as touching.
    ShapeGap overlap = GapOfSphere(first.center, 0, second);
    overlap.distance = 0;
    return overlap;
}

bool AreParallelCapsules(const ContactShape& a, const ContactShape& b) {
    return a.kind == Kind::Capsule && b.kind == Kind::Capsule && Vec3::Cross(a.half, b.half).SqrLength() < kTiny;
}

} // namespace

float ContactShape::Reach(Vec3 direction) const {
    // Each axis of the box adds its share: a cube of half size 1, turned 45 degrees about up,
    // reaches 0.71 + 0.71 = 1.41 to the right.
    if (kind == Kind::Box) return Vec3::Dot(Abs(rotation.Inverse() * direction), half);
    return std::abs(Vec3::Dot(direction, half)) + radius;
}

Vec3 ContactShape::Extent() const {
    if (kind == Kind::Box) return {Reach(Vec3::Right), Reach(Vec3::Up), Reach(Vec3::Forward)};
    return Abs(half) + Vec3::One * radius;
}

ShapeGap MeasureGap(const ContactShape& first, const ContactShape& second) {
    // Shots and upright units are nearly all of a fight's pairs, and come down to a point's distance from a shape.
    if (first.kind == Kind::Sphere) return GapOfSphere(first.center, first.radius, second);
    // On parallel axes, the first's nearest point to the second's centre is also a nearest point
    // to its whole axis. Upright capsules with `half` 1 and radius 0.5, centred 5 apart in height,
    // give cores 3 apart and a gap of 2.
    if (AreParallelCapsules(first, second))
        return GapOfSphere(NearestOnAxis(first, second.center), first.radius, second);
    if (second.kind == Kind::Sphere) {
        // Measured the other way round, so the point lies on the first shape. Going along the
        // normal by the distance brings it onto the second, and the normal is flipped.
        const ShapeGap back = GapOfSphere(second.center, second.radius, first);
        return {back.distance, back.point + back.normal * back.distance, -back.normal};
    }
    return GapOfConvex(first, second);
}

std::optional<ShapeImpact> CastShape(ContactShape moving, Vec3 direction, float maxDistance,
                                     const ContactShape& still) {
    // Convex shapes cannot meet before the plane between them is reached, so each step goes that far.
    constexpr int kMostSteps = 32;
    const Vec3 start = moving.center;
    float travelled = 0;
    for (int step = 0; step < kMostSteps && travelled <= maxDistance; ++step) {
        moving.center = start + direction * travelled;
        const ShapeGap gap = MeasureGap(moving, still);
        if (gap.Touches()) return ShapeImpact{travelled, gap};
        // The share of each unit travelled that goes toward the plane. With a gap of 3 and a share
        // of 0.5, the shape can advance 6.
        const float closing = -Vec3::Dot(direction, gap.normal);
        // Moving along the plane or away from it, a convex shape can never cross it.
        if (closing < kTiny) break;
        travelled += gap.distance / closing;
    }
    // Also the answer when `maxDistance` is passed or the steps run out.
    return std::nullopt;
}

} // namespace engine
