#pragma once

#include "engine/math/Vec2.h"

namespace engine {

/// An upright rectangle, given by its least corner and its size.
struct Area {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Area Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Area Around(Vec2 center, Vec2 size) { return Between(center - size / 2, center + size / 2); }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// Smaller by `margin` on every side; larger for a negative one.
    constexpr Area Inset(float margin) const {
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }
    /// What both cover, which may be empty.
    constexpr Area Intersect(Area other) const {
        return Between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
    }

    friend constexpr bool operator==(Area, Area) = default;
};

} // namespace engine
