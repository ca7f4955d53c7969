#pragma once

#include <optional>

#include "engine/math/Quat.h"

namespace engine {

/// A sphere, capsule or box at its place in the world.
struct ContactShape {
    enum class Kind { Sphere, Capsule, Box };

    /// Shapes this close to each other touch.
    static constexpr float kTouching = 0.002f;

    Kind kind = Kind::Sphere;
    Vec3 center;
    /// Of a box.
    Quat rotation;
    /// Half a box's size along its own axes; or, in a capsule, the way from its centre to that of one cap.
    Vec3 half;
    /// Zero for a box.
    float radius = 0;

    /// How far it reaches from its centre along a unit vector.
    float Reach(Vec3 direction) const;
    /// The same along each of the world's axes.
    Vec3 Extent() const;
};

/// Where two shapes are nearest to each other.
struct ShapeGap {
    /// Zero or less where they overlap.
    float distance = 0;
    /// On the second shape.
    Vec3 point;
    /// From the second shape toward the first.
    Vec3 normal;

    bool Touches() const { return distance <= ContactShape::kTouching; }
};

/// Where a moving shape first touches another.
struct ShapeImpact {
    float travelled = 0;
    ShapeGap gap;
};

ShapeGap MeasureGap(const ContactShape& first, const ContactShape& second);
/// Moves `moving` along a unit vector, without turning it. If they touch from the start, it has travelled 0.
std::optional<ShapeImpact> CastShape(ContactShape moving, Vec3 direction, float maxDistance, const ContactShape& still);

} // namespace engine
