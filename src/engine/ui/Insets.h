#pragma once

#include "engine/math/Area.h"

namespace engine {

/// Room kept free inside a rectangle. In content: "all", "sides top-and-bottom" or "left top right bottom".
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Area Inside(Area area) const {
        return {area.x + left, area.y + bottom, area.width - Total().x, area.height - Total().y};
    }
};

} // namespace engine
