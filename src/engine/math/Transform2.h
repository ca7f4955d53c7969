#pragma once

#include "engine/math/Area.h"

namespace engine {

/// Maps one plane to another: where the origin and the two unit vectors land.
struct Transform2 {
    Vec2 origin;
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};

    constexpr Vec2 Direction(Vec2 vector) const { return axisX * vector.x + axisY * vector.y; }
    constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
    /// `inner` first, then this.
    constexpr Transform2 operator*(const Transform2& inner) const {
        return {(*this)(inner.origin), Direction(inner.axisX), Direction(inner.axisY)};
    }

    /// Negative if it mirrors, zero if it flattens.
    constexpr float Determinant() const { return axisX.x * axisY.y - axisX.y * axisY.x; }
    float Scale() const { return std::sqrt(std::abs(Determinant())); }
    /// The point that maps to `mapped`; one infinitely far away if there is none.
    constexpr Vec2 Inverse(Vec2 mapped) const {
        if (Determinant() == 0) return {Math::kInfinity, Math::kInfinity};
        const Vec2 offset = mapped - origin;
        return Vec2{offset.x * axisY.y - offset.y * axisY.x, axisX.x * offset.y - axisX.y * offset.x} / Determinant();
    }
    /// The upright rectangle around the mapped one.
    Area Bounds(Area area) const {
        const Vec2 size{std::abs(axisX.x) * area.width + std::abs(axisY.x) * area.height,
                        std::abs(axisX.y) * area.width + std::abs(axisY.y) * area.height};
        return Area::Around((*this)(area.Center()), size);
    }
};

} // namespace engine
